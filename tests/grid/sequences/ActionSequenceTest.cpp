#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "SequenceDriver.h"

// Seeded random sequences of user actions, played on a grid and on a plain model of it and
// compared after every step. CI plays a fixed set of seeds on every start shape; with
// VANTREL_SEQUENCE_SECONDS set it plays new seeds for that many seconds, and with
// VANTREL_SEQUENCE_SEED it plays that one seed again. A failure names its shape and seed
// and prints the shortest sequence that still fails. VANTREL_SEQUENCE_FAMILIES (names joined
// by ",", or "all") plays families beside those switched on below.

namespace {

using seqdriver::TAction;
using seqdriver::TStep;

// The sanitizer build runs several times slower: it plays fewer steps within its minute.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif
constexpr int kStepsPerSeed = kSanitized ? 50 : 120;
constexpr int kSeedsPerShape = kSanitized ? 3 : 8;
// The long run plays more steps on each seed; a seed it prints replays with as many.
constexpr int kLongRunStepsPerSeed = 200;

using seqdriver::TFamily;

// The families CI plays: every one.
const seqdriver::TFamilies kSwitchedOn{
    TFamily::Basic,         TFamily::ClickedCell, TFamily::PickerEscape, TFamily::ReplaceOverMerged,
    TFamily::TwoGridBlocks, TFamily::TwoGridRows, TFamily::GroupHistory, TFamily::LoadsIntoGrouped,
    TFamily::LoadsOutOfView, TFamily::EditsUnderChange, TFamily::HeldUnderChange, TFamily::RowKeys,
    TFamily::Nodes,         TFamily::TwoGridWidths, TFamily::GroupStanding, TFamily::FooterSums};

seqdriver::TPlayOptions Options()
{
    seqdriver::TPlayOptions options;
    options.Families = kSwitchedOn;
    if (const char* names = std::getenv("VANTREL_SEQUENCE_FAMILIES"))
        for (int f = 0; f < static_cast<int>(TFamily::Count); ++f) {
            const std::string name = seqdriver::FamilyName(static_cast<TFamily>(f));
            if (std::string(names) == "all" || ("," + std::string(names) + ",").find("," + name + ",") != std::string::npos)
                options.Families.insert(static_cast<TFamily>(f));
        }
    return options;
}

const seqdriver::TPlayOptions kOptions = Options();

std::vector<TAction> PlayedActions()
{
    std::vector<TAction> actions;
    for (int a = 0; a < static_cast<int>(TAction::Count); ++a) {
        const auto action = static_cast<TAction>(a);
        if (kOptions.Families.contains(seqdriver::FamilyOf(action))) actions.push_back(action);
    }
    return actions;
}

// Plays the steps of one seed on one shape; a failure is reported with its shortest sequence.
bool PlaySteps(const seqdriver::TStartShape& Shape, uint64_t Seed, const std::vector<seqdriver::TStep>& Steps)
{
    const std::string failure = seqdriver::Play(Shape, Steps, kOptions);
    if (failure.empty()) return true;
    const std::vector<seqdriver::TStep> shortest = seqdriver::Shrink(Shape, Steps, kOptions);
    ADD_FAILURE() << "shape " << Shape.Name << ", seed " << Seed << ": " << failure << "\nshortest failing sequence ("
                  << seqdriver::Play(Shape, shortest, kOptions) << "):\n"
                  << seqdriver::Describe(shortest);
    return false;
}

bool PlaySeed(const seqdriver::TStartShape& Shape, uint64_t Seed, int Steps)
{
    return PlaySteps(Shape, Seed, seqdriver::RandomSteps(Seed, Steps, PlayedActions()));
}

TEST(ActionSequence, EveryStepLeavesTheGridAsThePlainModelSays)
{
    const std::vector<seqdriver::TStartShape> shapes = seqdriver::StartShapes();
    if (const char* seed = std::getenv("VANTREL_SEQUENCE_SEED")) {
        for (const auto& shape : shapes) PlaySeed(shape, std::strtoull(seed, nullptr, 10), kLongRunStepsPerSeed);
        return;
    }
    if (const char* seconds = std::getenv("VANTREL_SEQUENCE_SECONDS")) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atol(seconds));
        std::random_device device;
        const uint64_t first = (static_cast<uint64_t>(device()) << 32) | device();
        uint64_t seed = first;
        long long steps = 0, failed = 0;
        for (; std::chrono::steady_clock::now() < end; ++seed)
            for (const auto& shape : shapes) {
                steps += kLongRunStepsPerSeed;
                if (!PlaySeed(shape, seed, kLongRunStepsPerSeed)) ++failed;
            }
        std::cout << "played seeds " << first << " to " << seed - 1 << ", " << kLongRunStepsPerSeed
                  << " steps on each of " << shapes.size() << " shapes: " << steps << " steps, " << failed << " failed\n";
        return;
    }
    for (const auto& shape : shapes)
        for (uint64_t seed = 1; seed <= kSeedsPerShape; ++seed) PlaySeed(shape, seed, kStepsPerSeed);
}

// The rows grouped, then rows and blocks of cells dragged with the mouse over the rows and
// the groups' header rows, undone and redone, between locks and the row keys that bring rows
// into a group: the random sequences seldom leave the rows grouped long enough to drag among
// them.
TEST(ActionSequence, DragsAmongGroupedRowsLeaveTheGridAsThePlainModelSays)
{
    if (!kOptions.Families.contains(TFamily::GroupStanding)) GTEST_SKIP() << "the rows are never left grouped";
    const std::vector<TAction> drags{TAction::MoveRow, TAction::DragRows, TAction::DragBlock, TAction::Undo,
                                     TAction::Redo,    TAction::Lock,     TAction::Unlock,    TAction::RowKey};
    // Each shape plays seeds of its own.
    uint64_t seed = 0;
    for (const auto& shape : seqdriver::StartShapes())
        for (int k = 0; k < kSeedsPerShape; ++k) {
            ++seed;
            std::vector<TStep> steps = seqdriver::RandomSteps(seed, 1, {TAction::GroupOrUnGroup});
            const std::vector<TStep> dragged = seqdriver::RandomSteps(seed, kStepsPerSeed / 8, drags);
            steps.insert(steps.end(), dragged.begin(), dragged.end());
            PlaySteps(shape, seed, steps);
        }
}

// The shortest failing sequences the families left off showed on the grid's code before their
// mends, each played once its families are switched on: the mends' own proof.
struct TFoundSequence {
    seqdriver::TFamilies Families;
    const char* Shape;
    std::vector<TStep> Steps;
};

const TFoundSequence kFoundSequences[] = {
    // Blocks of two and three rows with an empty row dropped where only their first rows fit.
    {{TFamily::TwoGridBlocks},
     "HiddenColumnLeft",
     {{TAction::Clear, 995186046, 2785986647, 560787694, 3243661002},
      {TAction::DragBlockToOther, 1272592697, 1108534731, 3126057663, 3685777720}}},
    {{TFamily::TwoGridBlocks},
     "FilterActive",
     {{TAction::DragBlockFromOther, 3378873843, 4272391003, 735590078, 330236814},
      {TAction::DragBlockFromOther, 4020609849, 2875617453, 288086823, 2059525778}}},
    // Rows appended below the last row of a grid with a footer.
    {{TFamily::TwoGridRows}, "EverythingAtOnce", {{TAction::DragRowsFromOther, 4052920635, 2261803195, 4193199955, 3259150737}}},
    // The undo of the grid the rows left.
    {{TFamily::TwoGridRows},
     "FixedFooter",
     {{TAction::DragRowsToOther, 848026189, 2696597358, 2471335560, 41600200},
      {TAction::Undo, 3107204767, 2469185506, 2101873067, 3577921682}}},
    // The undo of the grid the rows came into.
    {{TFamily::TwoGridBlocks, TFamily::TwoGridRows},
     "Plain",
     {{TAction::DragRowsToOther, 3235417299, 1471925690, 1193554998, 1516662175},
      {TAction::UndoOther, 811439304, 1359186248, 3027316552, 4192959163}}},
    // Rows dragged from the other grid into a merged block, and a move between the grids
    // redone after a column came in.
    {{TFamily::TwoGridRows},
     "FixedFooter",
     {{TAction::Merge, 2569209747, 3759225325, 4171495877, 3258096079},
      {TAction::InsertRow, 4137422070, 52035052, 2145811454, 1476736618},
      {TAction::DragRowsFromOther, 2307600777, 2189278149, 4184971771, 1793788262}}},
    {{TFamily::TwoGridRows},
     "Plain",
     {{TAction::DragRowsFromOther, 2307600777, 2189278149, 4184971771, 1793788262},
      {TAction::Undo, 3069027375, 984801050, 1367278125, 223328676},
      {TAction::InsertCol, 4125347236, 3653273539, 3909034922, 1163675787},
      {TAction::Redo, 3857133536, 1045988559, 193100150, 2414933191}}},
    // The rows a move brought, taken out by an undo while a filter hides them; brought back
    // after a clear; one step of each grid undone after the move's was undone and another
    // came; and taken out by an undo after a hide and a swap set them apart.
    {{TFamily::TwoGridRows},
     "Plain",
     {{TAction::DragRowsFromOther, 3829676903, 1314640777, 2744339051, 2106463565},
      {TAction::FilterOn, 3441627333, 952565445, 166459584, 1201653544},
      {TAction::Undo, 861219622, 2330444749, 2231374970, 3519231485}}},
    {{TFamily::TwoGridRows},
     "Plain",
     {{TAction::DragRowsFromOther, 37844531, 2234886487, 1107976669, 1542333030},
      {TAction::Clear, 2882342671, 3013442431, 1594666080, 4269515075},
      {TAction::Undo, 1215205218, 1121066823, 1896061764, 2891009835},
      {TAction::Redo, 914564265, 2828703029, 3020812274, 1679759508}}},
    {{TFamily::TwoGridBlocks, TFamily::TwoGridRows},
     "Plain",
     {{TAction::DragRowsToOther, 623685939, 209803230, 2727453982, 634790550},
      {TAction::UndoOther, 819503068, 4176885909, 1132571420, 333101970},
      {TAction::DragBlockToOther, 3795698713, 1723644409, 3865644548, 1958367944},
      {TAction::UndoOther, 703996722, 4279441435, 1613740303, 2503301893},
      {TAction::UndoOther, 4028489351, 59149995, 1046102141, 845914741}}},
    {{TFamily::TwoGridRows},
     "FilterActive",
     {{TAction::DragRowsFromOther, 3010169421, 245327931, 1111103915, 926781430},
      {TAction::HideRow, 90362505, 4089579645, 3182576544, 1192401469},
      {TAction::SwapRows, 3906517597, 2098555740, 1765195148, 3978997610},
      {TAction::Undo, 2575741429, 1073410035, 625612397, 1029555170}}},
    // A row kept out whose row was in a merged block comes back with its own texts, not the
    // block's; one kept out while Group and UnGroup take its column aside keeps that column's
    // text; rows brought back are followed by later renumberings; and an undo whose rows took
    // the anchors of another step's rows with them leaves the history's level where it is.
    {{TFamily::TwoGridRows},
     "Plain",
     {{TAction::DragRowsFromOther, 1317349624, 110324604, 2825618938, 3171567646},
      {TAction::DragRowsFromOther, 3151456070, 2711904109, 3294410687, 162216294},
      {TAction::Merge, 3143704640, 235613637, 3927946802, 1078602838},
      {TAction::Undo, 2777722949, 628062009, 2265987240, 2161492679},
      {TAction::Redo, 1960116888, 1186613597, 2059445805, 3384230734}}},
    {{TFamily::TwoGridRows, TFamily::GroupHistory},
     "FixedFooter",
     {{TAction::DragRowsFromOther, 2012160065, 3135192198, 14499045, 771625841},
      {TAction::DragRowsToOther, 2697947347, 3338344522, 2714409195, 1665560837},
      {TAction::GroupThenUndo, 224714515, 887151094, 3777485869, 1112861813}}},
    {{TFamily::TwoGridBlocks, TFamily::TwoGridRows},
     "Plain",
     {{TAction::DragRowsToOther, 3499497304, 2448324659, 2061715077, 1077167652},
      {TAction::DragRowsToOther, 3499497304, 2448324659, 2061715077, 1077167652},
      {TAction::UndoOther, 2101414965, 299300437, 3331539505, 3267976307},
      {TAction::RedoOther, 1335433317, 2636449939, 646108949, 4127643867},
      {TAction::DragRowsToOther, 2718769413, 55058538, 3487552117, 3033949544},
      {TAction::UndoOther, 268673766, 799416138, 2421497921, 1873399326},
      {TAction::RedoOther, 1677749683, 3240421488, 1177005769, 689299312}}},
    {{TFamily::TwoGridBlocks, TFamily::TwoGridRows},
     "HiddenRowsAbove",
     {{TAction::DragRowsToOther, 3945716980, 3544411561, 630544687, 4084356523},
      {TAction::DragRowsToOther, 2566134125, 3818570575, 1547699471, 2825097529},
      {TAction::DragRowsToOther, 2399159453, 2629282397, 4194790985, 2728966918},
      {TAction::DragRowsFromOther, 1497732852, 3073318341, 3191023852, 1604848472},
      {TAction::UndoOther, 4215916267, 801741607, 372110209, 553631605},
      {TAction::UndoOther, 662601241, 3711104084, 3370351494, 1964527023},
      {TAction::DragBlockToOther, 520035373, 1351724748, 1329938814, 3139714673},
      {TAction::UndoOther, 1206543111, 3818341348, 3582522802, 1056348065},
      {TAction::UndoOther, 1083418892, 483856540, 934442928, 3736413989},
      {TAction::UndoOther, 1489116763, 855582029, 2662249717, 2780927156}}},
    {{TFamily::TwoGridRows},
     "ContractedNode",
     {{TAction::Cut, 1835108985, 586607579, 1277281222, 3061775177},
      {TAction::RemoveCol, 2055948943, 894979956, 181857531, 2229355409},
      {TAction::FilterOn, 2785205463, 211629990, 3429356252, 1213619139},
      {TAction::HideRow, 4183083386, 3031660090, 1117420831, 395115221},
      {TAction::DragRowsFromOther, 1935850385, 3864407004, 792177942, 1436066496},
      {TAction::DragRowsToOther, 996498084, 615211286, 2888102470, 3141432641},
      {TAction::RemoveRow, 185503165, 2357115234, 300885413, 1100999191},
      {TAction::Undo, 965090045, 2644492571, 4072275144, 2467281968},
      {TAction::UnHideRow, 2975684804, 3001401508, 485623363, 2372249820},
      {TAction::DragRowsFromOther, 1786578668, 54813670, 1772108096, 4102659942},
      {TAction::Undo, 846524604, 3002108817, 184041179, 3854064141},
      {TAction::Undo, 3429279242, 4216982021, 1502207192, 1052526059}}},
    // Rows moved between the grids that cannot land whole: into a grid that shows fewer
    // columns, from either side, and with text in a hidden column.
    {{TFamily::TwoGridRows},
     "Plain",
     {{TAction::RemoveCol, 4116628508, 348196354, 930008138, 3536129377},
      {TAction::DragRowsFromOther, 3535013729, 2352105149, 3510934169, 3140295706}}},
    {{TFamily::TwoGridRows},
     "Plain",
     {{TAction::InsertCol, 2674333018, 2353914638, 2039378398, 371939598},
      {TAction::DragRowsToOther, 432623152, 2135893767, 2435393737, 2112210770}}},
    {{TFamily::TwoGridRows}, "HiddenColumnLeft", {{TAction::DragRowsToOther, 1553044353, 3664284539, 2153313482, 480348335}}},
    // A step undone is never undone again once a new step came: a cell's text, and rows that
    // left the grid and came back.
    {{TFamily::Basic},
     "FilterActive",
     {{TAction::F2Tab, 84282555, 3581864490, 385697802, 834744422},
      {TAction::F2Enter, 2179190319, 300089541, 1480515354, 961953956},
      {TAction::Undo, 4032967790, 950148936, 3105503479, 1205099781},
      {TAction::Cut, 3990573634, 96002755, 4197601991, 502135592},
      {TAction::Undo, 723857515, 4210479619, 1544500218, 221017134},
      {TAction::Undo, 3445802107, 1038257145, 1791235934, 2365275159}}},
    {{TFamily::TwoGridRows},
     "ContractedNode",
     {{TAction::DragRowsToOther, 1288395128, 2489782109, 3321160932, 134154502},
      {TAction::Undo, 4032967790, 950148936, 3105503479, 1205099781},
      {TAction::Cut, 3990573634, 96002755, 4197601991, 502135592},
      {TAction::Undo, 723857515, 4210479619, 1544500218, 221017134},
      {TAction::Undo, 3445802107, 1038257145, 1791235934, 2365275159}}},
    {{TFamily::TwoGridBlocks, TFamily::TwoGridRows},
     "FilterActive",
     {{TAction::DragRowsFromOther, 721628287, 4116197722, 562883735, 3313596938},
      {TAction::DragBlockToOther, 2587417767, 3778137923, 596532476, 2316012494},
      {TAction::DragRowsFromOther, 3958183560, 823212481, 679600271, 2615610509},
      {TAction::UndoOther, 3473699515, 3568896204, 2973683907, 3740410057},
      {TAction::UndoOther, 402954467, 1908877804, 616306415, 779431220}}},
    // Rows that left wait before the row below them, which a removal or another move takes
    // out: they come back before the row that took its place, or before that row where it
    // came back.
    {{TFamily::TwoGridRows},
     "HiddenRowsAbove",
     {{TAction::RemoveRow, 2413515996, 2407388244, 1363654690, 315199789},
      {TAction::DragRowsToOther, 3910347465, 3346961152, 1349636148, 2140267404},
      {TAction::RemoveRow, 3705892170, 516664916, 1784291594, 2385721705},
      {TAction::Undo, 3987757524, 226359284, 2570297061, 2567427887}}},
    {{TFamily::TwoGridRows, TFamily::GroupHistory},
     "Plain",
     {{TAction::DragRowsToOther, 1288395128, 2489782109, 3321160932, 134154502},
      {TAction::DragRowsToOther, 3830009058, 1279385880, 2296110423, 1677364959},
      {TAction::GroupThenUndo, 3435786747, 330629313, 3669266672, 1074033170},
      {TAction::GroupThenUndo, 2458528341, 3362900909, 3082378153, 3700788840}}},
    {{TFamily::TwoGridRows, TFamily::GroupHistory},
     "FixedFooter",
     {{TAction::DragRowsToOther, 1081630616, 3211656984, 282020547, 1263569526},
      {TAction::Undo, 3564853033, 3530754038, 2827420126, 3654593415},
      {TAction::PasteFill, 4199083793, 278104248, 151790454, 828547025},
      {TAction::RemoveCol, 3072076887, 4063927751, 4081019359, 1005240132},
      {TAction::GroupThenUndo, 181553028, 720758020, 3098193886, 4069674896}}},
    {{TFamily::LoadsIntoGrouped}, "Plain", {{TAction::LoadGrouped, 1927910419, 1070522699, 4123337951, 4218164700}}},
    {{TFamily::LoadsIntoGrouped}, "ContractedNode", {{TAction::LoadGrouped, 4241597812, 4294401530, 4294211391, 1594754455}}},
    // A CSV loaded into a grid with a footer: the file holds the footer among its lines.
    {{TFamily::LoadsIntoGrouped}, "FixedFooter", {{TAction::LoadGrouped, 5124698, 3401292539, 449653908, 1691885369}}},
    {{TFamily::GroupHistory},
     "FixedFooter",
     {{TAction::ReplaceAll, 3996905362, 2003241984, 2960503063, 648178436},
      {TAction::GroupThenUndo, 2783240961, 1568355135, 501286926, 3222959360}}},
    {{TFamily::GroupHistory},
     "FixedFooter",
     {{TAction::CopyPasteCells, 3551548329, 594200746, 3481388768, 1593424215},
      {TAction::GroupThenUndo, 3843546258, 1198971150, 1051635338, 148257766}}},
    // The grid picker left by Tab, and the multi-column picker left by Enter.
    {{TFamily::PickerEscape}, "ContractedNode", {{TAction::PickerEscape, 87123853, 3276944151, 4124971125, 1595029777}}},
    {{TFamily::PickerEscape}, "ContractedNode", {{TAction::PickerEscape, 1335046850, 1690695401, 1868286991, 828714075}}},
    // Blocks merged over a column hidden or shown again.
    {{TFamily::ReplaceOverMerged},
     "EverythingAtOnce",
     {{TAction::InsertRow, 4010991655, 3597680245, 100855851, 807466039},
      {TAction::UnHideCol, 658271489, 1910477778, 3681440706, 1760066962},
      {TAction::PasteText, 360534442, 2071045053, 2048312758, 4002898241},
      {TAction::Merge, 128081343, 2981410034, 2506523138, 65897033},
      {TAction::ReplaceOverMerged, 16098797, 2038925161, 1426879017, 3429802665}}},
    {{TFamily::ReplaceOverMerged},
     "FilterActive",
     {{TAction::PasteText, 1126248926, 2760009738, 3509532201, 2050606114},
      {TAction::HideRow, 1418571045, 3089600948, 923014416, 435267275},
      {TAction::InsertRow, 2664771577, 945614872, 35987546, 4085537800},
      {TAction::HideCol, 3181660332, 747587980, 303711824, 1099808695},
      {TAction::Merge, 128081343, 2981410034, 2506523138, 65897033},
      {TAction::ReplaceOverMerged, 16098797, 2038925161, 1426879017, 3429802665}}},
    // A load of more lines than the rows in view: the old footer, where a loaded row comes,
    // kept its text in a hidden column.
    {{TFamily::LoadsOutOfView}, "EverythingAtOnce", {{TAction::LoadOutOfView, 1414593627, 2157051521, 2779126782, 1251726778}}},
    // ClearAll took the node of a row out of view, and the rows under it stayed out for good.
    {{TFamily::LoadsOutOfView},
     "ContractedNode",
     {{TAction::HideRow, 1462141621, 2125844541, 3279831454, 3145037138},
      {TAction::ClearContents, 2673545759, 1801008921, 344118784, 2092809701},
      {TAction::UnHideRow, 953776438, 1703622160, 2941200703, 2076624480}}},
    // A load into a grid with a contracted node and filtered rows left node levels on loaded
    // rows, which the sort then kept in place.
    {{TFamily::LoadsOutOfView},
     "ContractedNode",
     {{TAction::FilterOn, 3052666079, 1108146571, 3315699329, 3334394162},
      {TAction::RemoveRow, 3440027356, 2896487967, 3383536366, 724737706},
      {TAction::LoadOutOfView, 4029018987, 3006168881, 139052361, 3001628434},
      {TAction::Sort, 3358753506, 395602086, 1794989723, 860775756}}},
    // Ctrl+Down on the last normal row moved it below the footer.
    {{TFamily::RowKeys},
     "EverythingAtOnce",
     {{TAction::HideRow, 4172906861, 1095503745, 257621227, 3945036566},
      {TAction::RowKey, 688854303, 4061014000, 1125741063, 3891546442}}},
    // Insert under a filter that no row passed any longer left the header row a normal one.
    {{TFamily::RowKeys, TFamily::TwoGridRows},
     "FilterActive",
     {{TAction::InsertCol, 1256826936, 1205118462, 447044954, 2699787747},
      {TAction::RowKey, 2625186635, 2377489436, 654889960, 1104713141},
      {TAction::DragRowsFromOther, 3585344202, 3914189733, 1069675011, 3168119025},
      {TAction::FilterOn, 4055436351, 2117960426, 2040499530, 160580462}}},
    // Delete under a filter that no row passes any longer, which the model leaves alone.
    {{TFamily::RowKeys},
     "FilterActive",
     {{TAction::Clear, 2157564240, 3001102551, 1804046051, 172002417},
      {TAction::RowKey, 3439886310, 1810229402, 3784973941, 3969777740},
      {TAction::ReplaceAll, 2577141783, 2808942641, 435346295, 2223797467}}},
    // A key after the fill handle, which the screen's mouse took the focus from.
    {{TFamily::HeldUnderChange},
     "Plain",
     {{TAction::HeldUnderChange, 2551673542, 3746107901, 700221577, 1012103472},
      {TAction::F2Enter, 776750552, 2931979942, 4021117294, 1953148162}}},
    // A node expanded, then a sort of Group's, which sorts inside the node's rows: the model
    // leaves sorts to grids without nodes.
    {{TFamily::Nodes},
     "ContractedNode",
     {{TAction::ToggleNode, 2452121435, 266871207, 289545075, 1806844964},
      {TAction::GroupAndUnGroup, 1949439242, 4279984514, 65503579, 1933075014}}},
    // A load left a hidden node's row counted, and Group's sort sorted inside groups.
    {{TFamily::LoadsOutOfView, TFamily::RowKeys},
     "ContractedNode",
     {{TAction::InsertCsv, 2543214044, 3380794841, 3604062150, 3706677979},
      {TAction::HideRow, 253122977, 3780273933, 668175552, 1308863950},
      {TAction::HideRow, 21288015, 2574897154, 1286842834, 1249021641},
      {TAction::LoadOutOfView, 2779279167, 2466939156, 2371774869, 1282113448},
      {TAction::RowKeyOnHeader, 569730974, 1435653634, 1664530190, 1555044886}}},
    // A filtered row shown again, pushed by rows dragged in above it into the slot of a row a
    // load cut, showed that old row's text past its own cells.
    {{TFamily::LoadsOutOfView, TFamily::TwoGridRows},
     "FixedFooter",
     {{TAction::InsertRow, 2828966024, 1459470062, 835105511, 877160603},
      {TAction::LoadOutOfView, 1855771885, 3489509607, 613034623, 3970029486},
      {TAction::FilterOn, 669707580, 3325154626, 658195281, 1428847468},
      {TAction::RemoveCol, 618665386, 2027706166, 1566709013, 3476210680},
      {TAction::InsertCsv, 2341384083, 167953404, 1811532749, 396407670},
      {TAction::DragRowsFromOther, 2683735091, 2354947260, 2771178267, 261382507},
      {TAction::FilterOff, 3160149711, 1618452291, 2081454144, 2593895903}}},
    // A row shown again while its node stood contracted: opening the node brought back only
    // the rows above that one, and removing the node's row left the others out for good.
    {{TFamily::Nodes, TFamily::TwoGridRows},
     "ContractedNode",
     {{TAction::RemoveRow, 531763043, 1235838900, 2303601885, 3794247974},
      {TAction::ToggleNode, 502064683, 143858551, 3737504084, 3887659229},
      {TAction::HideRow, 889806852, 1795991623, 3680422624, 2823535410},
      {TAction::RemoveRow, 3462501252, 3941410400, 2130164392, 519372524},
      {TAction::ToggleNode, 2255674856, 925449309, 1507061724, 2738320920},
      {TAction::UnHideRow, 3065303714, 239664184, 2908160337, 591203694},
      {TAction::DragRowsFromOther, 2059469982, 1371147709, 3632136453, 1355850161},
      {TAction::ToggleNode, 2038830808, 767869148, 1582872623, 610815272},
      {TAction::HideRow, 1344154162, 2911609693, 3683047496, 1677402004},
      {TAction::RemoveRow, 3320815042, 2765237564, 4018118275, 1468521211}}},
    // Insert before a group's header row, then UnGroup.
    {{TFamily::RowKeys}, "Plain", {{TAction::RowKeyOnHeader, 160794951, 3948571438, 1078382180, 1044951805}}},
    // Insert after a group's last row, before the next header row, once a Delete emptied the
    // group before.
    {{TFamily::GroupStanding, TFamily::RowKeys},
     "Plain",
     {{TAction::GroupOrUnGroup, 1276000575, 1234688244, 3924658394, 84934252},
      {TAction::RowKey, 2940411815, 3235116270, 17074050, 2841978400},
      {TAction::RowKey, 1717832226, 3815406596, 142813635, 301331873}}},
    // A header row hidden while its group took in a new row keeps a node over the group's
    // rows through Clear(), which is toggled once the row is shown again.
    {{TFamily::GroupStanding, TFamily::RowKeys, TFamily::LoadsOutOfView, TFamily::Nodes},
     "Plain",
     {{TAction::InsertRow, 823711309, 2282576737, 3115264844, 1301058614},
      {TAction::InsertRow, 2972190903, 3288052517, 2029766838, 1183977377},
      {TAction::CopyPasteCells, 2942514274, 1151229069, 2732139217, 110440177},
      {TAction::GroupOrUnGroup, 2408227065, 3510947149, 189853294, 1063661334},
      {TAction::RowKey, 1643069322, 2055470167, 3510640981, 1561527521},
      {TAction::HideRow, 1182504957, 54337799, 1403452554, 757437909},
      {TAction::ClearContents, 3430953276, 2740075046, 794288493, 1031488823},
      {TAction::UnHideRow, 184040317, 3596542520, 942318131, 2048687134},
      {TAction::ToggleNode, 3052108633, 1465557252, 1436759382, 2673396771}}},
    // A header row hidden while the rows stand grouped keeps its node through ClearAll, as a
    // node's row out of view does.
    {{TFamily::GroupStanding, TFamily::LoadsOutOfView},
     "Plain",
     {{TAction::GroupOrUnGroup, 961924024, 2200135875, 2127749416, 2558146519},
      {TAction::HideRow, 2823719064, 1475108831, 870776702, 458219675},
      {TAction::ClearContents, 3215074149, 1432011574, 4232711084, 3751828699},
      {TAction::UnHideRow, 2391746193, 1396205512, 3338677464, 3203995772}}},
    // A filter only the groups' header rows passed, left on across UnGroup: no normal row was
    // left in view, and Clear emptied the header row the grid took for one.
    {{TFamily::GroupStanding},
     "HiddenColumnLeft",
     {{TAction::InsertCol, 3125252731, 3308346671, 2289183934, 2780376028},
      {TAction::InsertCol, 1228794648, 2509813065, 2864351927, 150526280},
      {TAction::InsertCol, 425153961, 91930549, 2938469872, 2423670093},
      {TAction::GroupOrUnGroup, 1006125428, 473925265, 3139755587, 3675836691},
      {TAction::FilterOn, 1965478913, 1477108598, 1970670657, 1684130653},
      {TAction::GroupOrUnGroup, 4184038724, 3748259233, 344697814, 638463530},
      {TAction::Clear, 2902342018, 3132990666, 2770897947, 1656409192}}},
    // A filter set while the rows stood grouped, on a column after the grouped one, left on
    // across UnGroup: the column came back before it, and Delete or Insert, which pass the
    // rows by the filter again, passed them by the column before.
    {{TFamily::GroupStanding, TFamily::RowKeys},
     "Plain",
     {{TAction::GroupOrUnGroup, 1382837451, 4256576984, 2197136863, 2213643958},
      {TAction::Type, 2153289773, 2317011579, 1497797819, 3241467479},
      {TAction::FilterOn, 1082697244, 2459270742, 2563104004, 1992450974},
      {TAction::GroupOrUnGroup, 1257340196, 3437099599, 38810824, 1460445821},
      {TAction::RowKey, 991890617, 148608943, 2607272304, 3729598732}}},
    // Insert after the last row of a group, whose next group's header row the user hid: the
    // row came into that group, whose span did not grow, and the group, contracted, left its
    // last row in view.
    {{TFamily::GroupStanding, TFamily::RowKeys, TFamily::LoadsOutOfView, TFamily::Nodes,
      TFamily::EditsUnderChange},
     "FixedFooter",
     {{TAction::EditUnderChange, 1088708217, 3306446438, 2015668438, 721118607},
      {TAction::GroupOrUnGroup, 1497294454, 555432020, 133346172, 2208736572},
      {TAction::FilterOn, 1043677159, 1731503189, 1713042045, 1654455256},
      {TAction::HideRow, 2455995471, 79714278, 1738707579, 644484365},
      {TAction::FilterOff, 158978604, 1766148307, 2520205132, 172307071},
      {TAction::RowKey, 627513065, 1384996371, 2827972360, 4164255445},
      {TAction::ClearContents, 3759200483, 4177158676, 747603365, 3390344087},
      {TAction::UnHideRow, 2659032344, 967818681, 2057559692, 2268196287},
      {TAction::ToggleNode, 1425629326, 3845190447, 489687778, 2349962542}}},
    // The filter's column removed, and its condition with it: Insert passed the rows again,
    // every row came back into view, and the text typed went into the row that then stood
    // where the new one had been in view.
    {{TFamily::RowKeys},
     "FilterActive",
     {{TAction::RemoveCol, 2974526004, 850136754, 3412828161, 2484979177},
      {TAction::RowKey, 3544230171, 2578786626, 1461601136, 3678897589}}},
    // Rows grouped on the filter's column, then a file loaded: the condition went with the
    // column, which the model kept.
    {{TFamily::LoadsIntoGrouped, TFamily::RowKeys, TFamily::EditsUnderChange},
     "FilterActive",
     {{TAction::SwapCols, 616234118, 3334498480, 3787278411, 3556986193},
      {TAction::EditUnderChange, 1865164137, 1916392258, 2418623774, 999982924},
      {TAction::LoadGrouped, 2862441893, 662956410, 3577609428, 33237656},
      {TAction::RowKey, 1007477885, 3499224619, 4015698560, 401511728}}},
    // Two rows swapped by the program over a group's header row, which moved into the group.
    {{TFamily::GroupStanding},
     "Plain",
     {{TAction::GroupOrUnGroup, 4272763282, 2696856542, 2982593670, 2053412014},
      {TAction::SwapRows, 284424034, 1980547611, 3791159968, 4092277675}}},
    // A header dragged with the mouse, whose press was the first into the window: the window
    // the press made active took the focus from the grid, and the F2 and the typing after it
    // went to the form; and a drop-down's pop-up put away before took it the same way, so that
    // a Ctrl+V over a header row was never refused in words.
    {{TFamily::GroupStanding},
     "FilterActive",
     {{TAction::GroupOrUnGroup, 2750055274, 2211742779, 1120306285, 4018113170},
      {TAction::HideRow, 1624806017, 1413376420, 4232280428, 2897010311},
      {TAction::MoveCol, 1518335464, 2397856881, 2090287979, 3055097158},
      {TAction::F2Enter, 1993608148, 965289303, 80957155, 160305520}}},
    {{TFamily::GroupStanding, TFamily::PickerEscape},
     "Plain",
     {{TAction::GroupOrUnGroup, 849429445, 2954548005, 3238654906, 1430838719},
      {TAction::PickerEscape, 55432245, 1530080216, 4235363708, 1080724982},
      {TAction::MoveCol, 3574748764, 1780064069, 1625284015, 1784595716},
      {TAction::PasteText, 893691736, 2440914638, 3261063701, 2000406487}}},
    // The only row of a group removed by RemoveRows, its header hidden, then Clear: the node
    // the header keeps out of view spans as many rows as before, the next group's header
    // among them, and contracts it once the row is back in view; the model had shrunk it.
    {{TFamily::GroupStanding, TFamily::Nodes},
     "EverythingAtOnce",
     {{TAction::RemoveRow, 3307265376, 1030790237, 2860886554, 26652802},
      {TAction::GroupOrUnGroup, 1117799220, 739019633, 1770819772, 1719988361},
      {TAction::HideRow, 3217775685, 4213928630, 3283746842, 3686162023},
      {TAction::RemoveRow, 605903722, 1485494613, 2961658382, 3627921172},
      {TAction::HideRow, 3980301334, 2642269001, 3165119748, 3423061061},
      {TAction::ClearContents, 2444348555, 4628683, 2525508276, 2311545501},
      {TAction::UnHideRow, 2532993902, 2719435885, 3819265284, 1137928148},
      {TAction::ToggleNode, 2688752425, 2703217038, 2242304773, 565837419}}},
    // Rows dragged out and brought back by Ctrl+Z while the rows stand grouped, after the
    // grid grew a column: the grouped column's text of each landed in the grid's last column.
    {{TFamily::TwoGridRows, TFamily::LoadsOutOfView, TFamily::GroupStanding},
     "EverythingAtOnce",
     {{TAction::InsertCsv, 1467729580, 3664271275, 1027551011, 1712952490},
      {TAction::DragRowsToOther, 622512563, 552683174, 3597833393, 3015421381},
      {TAction::HideCol, 3507725622, 3698613561, 1437782906, 861082894},
      {TAction::InsertCsv, 291320581, 2440643468, 3550347810, 1677272463},
      {TAction::GroupOrUnGroup, 712602475, 3375596549, 2101106663, 374159078},
      {TAction::Undo, 2203124372, 1419634348, 2583539860, 1895962566}}},
    // A column dragged by its fixed cell while a locked cell stood current: the options the
    // drag set back lacked goEditing, and the paste over a header row after it did nothing.
    {{TFamily::GroupStanding, TFamily::RowKeys},
     "Plain",
     {{TAction::RowKeyOnHeader, 3871379862, 3363981021, 1841356518, 677189307},
      {TAction::GroupOrUnGroup, 2264151167, 3826104926, 505842892, 1757776561},
      {TAction::Cut, 728637819, 2279521521, 181591802, 3215932076},
      {TAction::RemoveCol, 1301388159, 488602914, 574587644, 2045606856},
      {TAction::FilterOn, 2309430822, 90892314, 2437709289, 2555344993},
      {TAction::RemoveCol, 3176052880, 2090689422, 158947199, 3280533415},
      {TAction::Highlight, 4218397226, 305067215, 2170640661, 4203083238},
      {TAction::Lock, 3342672116, 3520059766, 1653896577, 2147023652},
      {TAction::SwapCols, 1425544057, 375983328, 3936913623, 3176461422},
      {TAction::MoveCol, 3532478366, 1440492033, 2342212351, 4226864096},
      {TAction::PasteText, 4212916814, 2697364024, 1092913716, 1290444953}}},
    // A paste into the column the rows stood grouped on, then a row inserted among the
    // groups: the history's entry of the set-aside column stayed on its old row, a header
    // row UnGroup took out, and went with it.
    {{TFamily::RowKeys, TFamily::GroupHistory},
     "HiddenColumnLeft",
     {{TAction::PasteText, 3871363685, 105074344, 696998775, 2089795350},
      {TAction::RowKeyOnHeader, 268158752, 2728411097, 2764561711, 67912569},
      {TAction::GroupThenUndo, 1199278939, 4082506113, 1583119725, 3035041309},
      {TAction::Undo, 2734832789, 345710087, 896735876, 1614053946}}},
    // Two rows swapped by the program, the upper one above a group's header row the user hid:
    // the header moves with the row above it, and the grid refuses the swap.
    {{TFamily::LoadsOutOfView, TFamily::GroupStanding},
     "EverythingAtOnce",
     {{TAction::InsertCsv, 2596112358, 2340584187, 965185994, 3784142731},
      {TAction::GroupOrUnGroup, 2320941454, 238961551, 1282522245, 2882249105},
      {TAction::HideRow, 257419088, 1478467984, 775278321, 2436685220},
      {TAction::SwapRows, 3463234964, 3520825657, 3220042681, 4084291477}}},
    // Rows from the second grid grouped, one group's header hidden, then Ctrl+Z takes the rows
    // out of their groups and Clear ends the groups: the hidden header's node spans as many
    // rows as before, and contracts the row below it once shown; the model had shrunk it.
    {{TFamily::EditsUnderChange, TFamily::GroupStanding, TFamily::TwoGridRows, TFamily::LoadsOutOfView,
      TFamily::Nodes},
     "ContractedNode",
     {{TAction::EditUnderChange, 27714235, 1295833351, 2057656993, 3115035224},
      {TAction::EditWhileGrouped, 4031080423, 1368202649, 81064528, 398442233},
      {TAction::InsertCol, 1523935081, 1415936830, 1949083484, 3641252055},
      {TAction::DragRowsFromOther, 3239491543, 4023359531, 1874665275, 2407729570},
      {TAction::GroupOrUnGroup, 3335641066, 763328177, 1013369809, 3916780605},
      {TAction::HideRow, 3904897436, 3991551652, 231686391, 2968973745},
      {TAction::Undo, 2406776367, 3489529371, 2831287238, 1644069390},
      {TAction::Type, 307091821, 4206830183, 183968687, 3656791206},
      {TAction::InsertCol, 2743702835, 603238077, 3312092440, 3860609525},
      {TAction::HideCol, 336654389, 586678402, 3651056174, 468206661},
      {TAction::ClearContents, 2543976905, 1267742154, 733877069, 1224554440},
      {TAction::InsertCol, 1526650827, 3434544021, 2906409877, 1628075694},
      {TAction::F2Escape, 693437047, 3003998100, 40859273, 405139453},
      {TAction::PasteFill, 1940174134, 179958451, 2697275600, 2664883081},
      {TAction::FilterOn, 2391667473, 2572953660, 2531782527, 3809150635},
      {TAction::SwapRows, 521260931, 2602086586, 3638557456, 128176838},
      {TAction::GroupOrUnGroup, 2158426233, 1802565893, 3738767405, 2513257294},
      {TAction::ToggleNode, 548463441, 4103236758, 3403517962, 2466423037}}},
    // A row appended below the last group by a key, its header hidden and shown again after
    // Clear(): the header's node kept its span without the appended row.
    {{TFamily::Nodes},
     "HiddenRowsAbove",
     {{TAction::GroupOrUnGroup, 2017115588, 374650803, 271040054, 380496029},
      {TAction::RowKey, 365490512, 2039178724, 2073691672, 4035925967},
      {TAction::RowKey, 3853702613, 2109308949, 470178855, 2001252449},
      {TAction::HideRow, 2729628045, 1989767067, 1926481360, 4092933580},
      {TAction::ClearContents, 3661860851, 3138016274, 1705490256, 674264626},
      {TAction::UnHideRow, 4236322152, 612729228, 2873706099, 2395501987},
      {TAction::ToggleNode, 1310344932, 3644939164, 2965732465, 3917902449}}},
    // Ctrl+Down on a row with a hidden header row below it: the grid refuses the move, which
    // would carry the header; the model had moved the row.
    {{TFamily::RowKeys},
     "FixedFooter",
     {{TAction::GroupOrUnGroup, 1998173698, 1261037587, 3462813595, 2347278896},
      {TAction::HideRow, 3549243270, 244825568, 138274437, 3876568425},
      {TAction::HideRow, 819536356, 607457864, 4090746615, 480345016},
      {TAction::RowKey, 2837551058, 4201538069, 1008935127, 1829952786}}},
    // A filter that passed no normal row, then rows inserted from a file: the header row the
    // grid had taken for a normal one stayed normal, and the next pass took it out.
    {{TFamily::ClickedCell, TFamily::LoadsOutOfView, TFamily::GroupStanding},
     "Plain",
     {{TAction::InsertCol, 518345923, 804084448, 3878484484, 606066589},
      {TAction::InsertRow, 3679815074, 3616637444, 3767429132, 2614836773},
      {TAction::HideCol, 3020256536, 1749814819, 1144557302, 4262572778},
      {TAction::ClickType, 326218610, 4221938212, 2493824905, 1738003923},
      {TAction::InsertCsv, 3765938353, 2703374772, 1441848353, 2373468745},
      {TAction::InsertRow, 3324456532, 3650861520, 2214809023, 2581833657},
      {TAction::ReplaceAll, 287682747, 972096513, 524687885, 813675380},
      {TAction::RemoveRow, 1536406518, 749009085, 2569222778, 3380560204},
      {TAction::GroupOrUnGroup, 952048316, 556919312, 873445840, 3908432509},
      {TAction::FilterOn, 3200051485, 1444211325, 3335049557, 1945872319},
      {TAction::RemoveRow, 4068981298, 3802424263, 3171369657, 2525595840},
      {TAction::HideCol, 3808858340, 160376498, 1375572220, 1228206627},
      {TAction::GroupOrUnGroup, 776044589, 2454928811, 2792876254, 310926745},
      {TAction::InsertCsv, 1554910805, 2249154558, 2325183059, 3336697955},
      {TAction::FilterOn, 2804393234, 1668872883, 2742189823, 4160947378}}},
    // A row dragged into a merged block over the summed column parts the block: the cell the
    // block covered counts in the sum again; the model summed before it settled its blocks.
    {{TFamily::GroupStanding, TFamily::FooterSums},
     "EverythingAtOnce",
     {{TAction::InsertRow, 2786492354, 722606066, 2524694239, 4004498024},
      {TAction::FooterSum, 3591857536, 740433912, 3962243835, 1598426058},
      {TAction::GroupOrUnGroup, 452667831, 2239356795, 2756123258, 2617284847},
      {TAction::GroupOrUnGroup, 2745230164, 3561504346, 2548473669, 2588210192},
      {TAction::UnHideCol, 1704571239, 1182540232, 925025646, 2498879618},
      {TAction::Merge, 3254432083, 1815556204, 204963123, 4075684143},
      {TAction::DragRows, 2581817984, 1480467903, 1089626496, 3517879399}}},
    // A merged block over the summed column parted by a column move: the footer kept the
    // sum that left the covered cells out.
    {{TFamily::FooterSums},
     "FixedFooter",
     {{TAction::FooterSum, 3799465473, 4242822963, 1480141687, 625971712},
      {TAction::Merge, 3982172974, 3927917066, 4205211626, 913620415},
      {TAction::MoveCol, 3926288505, 2874643031, 3053377709, 4286942579}}},
    // Rows dragged from the row the floating footer stands over: the press is the footer's,
    // and nothing moves; the test had taken the row for one a press reaches.
    {{TFamily::RowKeys, TFamily::FooterSums},
     "FixedFooter",
     {{TAction::FooterSum, 1297026868, 3831965598, 1196053163, 1275697227},
      {TAction::InsertCol, 1762414052, 3737227938, 3025148607, 1187017701},
      {TAction::InsertCol, 3812235329, 2958972056, 2815328246, 2371518092},
      {TAction::RowKey, 234386656, 1789058151, 2343839280, 2837674233},
      {TAction::DragRows, 3431345180, 3652546123, 4244315040, 4006004135}}},
    // A row dragged over another while grouped left the grid without its text of the grouped
    // column, and Ctrl+Z after UnGroup brought it back empty there.
    {{TFamily::LoadsOutOfView, TFamily::GroupStanding},
     "ContractedNode",
     {{TAction::LoadOutOfView, 1097692736, 3460918658, 1546705153, 2328137835},
      {TAction::GroupOrUnGroup, 785129841, 4023183535, 3179149842, 1796579246},
      {TAction::DragRows, 1977716077, 1255580406, 662841997, 3087766283},
      {TAction::GroupOrUnGroup, 3638358946, 2754238461, 3798101905, 1416140255},
      {TAction::Undo, 4011532468, 2907008099, 2653767141, 1328346081}}},
    // A row the history moved into an open node's span while a contraction held it out of
    // view stayed out when Clear() took the node, with no node left to bring it back.
    {{TFamily::Nodes, TFamily::LoadsOutOfView},
     "ContractedNode",
     {{TAction::FilterOn, 2689917996, 2989258857, 536866269, 1774212710},
      {TAction::RemoveRow, 473879463, 4019497215, 3671854707, 1056263497},
      {TAction::InsertRow, 947776174, 2835368498, 3022645672, 4281666029},
      {TAction::ToggleNode, 3790831000, 734821312, 2540001362, 2871986297},
      {TAction::InsertRow, 502186627, 473889093, 1597730604, 1199763195},
      {TAction::InsertRow, 933802159, 3863705949, 3647744199, 3356167278},
      {TAction::DragRows, 569432367, 3809576002, 3878530758, 346486120},
      {TAction::ToggleNode, 3633340343, 218112897, 3770733580, 3421172138},
      {TAction::Undo, 21020005, 3910562695, 836129734, 2836439212},
      {TAction::ToggleNode, 2649312071, 4177534293, 2886802053, 1935646242},
      {TAction::Redo, 4203660197, 3347184532, 3249586112, 751905860},
      {TAction::ClearContents, 3526256794, 3505369847, 4187302082, 1271580774}}},
    // A row appended by a key below the last group while the user hid its header: the hidden
    // header's node did not span it.
    {{TFamily::GroupStanding, TFamily::RowKeys, TFamily::LoadsOutOfView, TFamily::Nodes},
     "Plain",
     {{TAction::GroupOrUnGroup, 3597730052, 728349030, 3532523133, 1031239689},
      {TAction::HideRow, 1218961671, 3732314767, 631600125, 1250549439},
      {TAction::HideRow, 3751074388, 763136663, 1092369838, 3622987288},
      {TAction::RowKey, 620509245, 1384515710, 3205143856, 1214428903},
      {TAction::ClearContents, 816133926, 1827992283, 986873056, 2936232079},
      {TAction::UnHideRow, 2195486997, 1585610910, 1393075760, 384462281},
      {TAction::ToggleNode, 727812041, 3143392361, 4063131339, 3090981443}}},
    // The normal cells emptied by the program after a filter passed no row: the header row,
    // which the grid then holds as a normal one, lost its captions.
    {{TFamily::TwoGridWidths, TFamily::TwoGridRows, TFamily::GroupStanding},
     "Plain",
     {{TAction::OtherWidth, 108202268, 1314784652, 3486950209, 1572058363},
      {TAction::InsertCol, 1252936300, 3060728090, 2232315003, 3054679652},
      {TAction::DragRowsToOther, 3997297575, 172796013, 3448214415, 833486359},
      {TAction::GroupOrUnGroup, 778943702, 2352887773, 2218654523, 263708466},
      {TAction::HideRow, 2955274305, 112132198, 2396370194, 4247198052},
      {TAction::FilterOn, 496413813, 3354050252, 2033062613, 4202887105},
      {TAction::UnHideRow, 3241485764, 1102829259, 2685884879, 964664022},
      {TAction::InsertCol, 3831365044, 2694966963, 1740863381, 529549517},
      {TAction::FilterOn, 2758125896, 1099105615, 2320993576, 3880332286},
      {TAction::RemoveRow, 2575000608, 947747468, 3908541665, 2331146033},
      {TAction::GroupOrUnGroup, 2647383341, 367139378, 3268110174, 4168767323},
      {TAction::Clear, 806610854, 82654683, 2724253795, 713778570}}},
    // UnGroup left no normal row in view and hid the selection past the rows; a load grew the
    // grid over that place, and the click on a cell did not make it current: the typed text
    // went into the cell the hidden selection named.
    {{TFamily::GroupStanding, TFamily::LoadsOutOfView, TFamily::ClickedCell},
     "FixedFooter",
     {{TAction::CopyPasteCells, 619624470, 887548543, 2938030989, 1624935190},
      {TAction::GroupOrUnGroup, 2069545694, 2662743402, 1385990519, 719006204},
      {TAction::MoveCol, 2833082944, 213937123, 1265925208, 1922885192},
      {TAction::FilterOn, 1405533142, 4219690196, 2309786149, 1921612867},
      {TAction::FilterOn, 295679906, 1229093059, 4185668280, 1147907586},
      {TAction::HideRow, 340208720, 1884734142, 2073470324, 499207355},
      {TAction::GroupOrUnGroup, 1041870445, 567674794, 1875268625, 2482379739},
      {TAction::LoadOutOfView, 2953872298, 3424580262, 2109240960, 865068088},
      {TAction::ClickType, 3492691524, 909606183, 1354656629, 3995182935}}},
    // Replace over the whole grid after UnGroup left no normal row in view: the header row,
    // which the grid then holds as a normal one, took the replaced text.
    {{TFamily::TwoGridRows, TFamily::GroupStanding, TFamily::LoadsOutOfView},
     "Plain",
     {{TAction::InsertCsv, 148639730, 1432791961, 924198089, 921011544},
      {TAction::DragRowsToOther, 1377810332, 2143695671, 2340673087, 1004911470},
      {TAction::CopyPasteCells, 3777436081, 3510873434, 2655779232, 612600139},
      {TAction::RemoveCol, 1622769399, 2720867671, 2982898849, 3594490952},
      {TAction::GroupOrUnGroup, 1873689131, 1019907572, 1826952943, 1926239887},
      {TAction::FilterOn, 3684441658, 3600623223, 4292976843, 1218262637},
      {TAction::FilterOn, 382729115, 969593472, 2170784460, 2932280618},
      {TAction::HideRow, 1587249244, 1738109172, 83088330, 3750692166},
      {TAction::GroupOrUnGroup, 1313268930, 2770829785, 488414234, 3777467327},
      {TAction::ReplaceAll, 4061890373, 982453506, 1036374374, 3772014305}}},
    // UnGroup left no normal row in view, the rows out by a hide and by their filter; a row
    // shown again left the header held as a normal row, and Ctrl+Up swapped the two.
    {{TFamily::TwoGridBlocks, TFamily::ReplaceOverMerged, TFamily::RowKeys, TFamily::GroupStanding},
     "Plain",
     {{TAction::RowKey, 2104965058, 3232004312, 1399979280, 1286504840},
      {TAction::InsertCol, 3674090563, 2881510830, 4121624854, 972826730},
      {TAction::EditWhileGrouped, 4154500124, 315307545, 2125571737, 3371013038},
      {TAction::HideCol, 2893598129, 1410388798, 1310994092, 2427511319},
      {TAction::DragBlockToOther, 3626403806, 386260135, 268931700, 3032733221},
      {TAction::Merge, 2707505846, 3516848213, 1550206474, 246279135},
      {TAction::ReplaceOverMerged, 894507170, 2462015408, 2801696999, 1528413166},
      {TAction::ReplaceOverMerged, 2913339625, 1183374695, 2455776174, 2400551815},
      {TAction::RemoveCol, 2910312919, 2987101933, 4202337206, 2485026711},
      {TAction::RemoveCol, 3217917584, 143213585, 2367335539, 1293731245},
      {TAction::GroupOrUnGroup, 787280138, 3519194042, 4250720571, 2917737801},
      {TAction::SwapCols, 492772350, 1565829370, 2869512043, 4075237601},
      {TAction::FilterOn, 1236463657, 1485078707, 1600887159, 957901284},
      {TAction::FilterOn, 4191786097, 188452127, 4155741127, 1745269954},
      {TAction::FilterOff, 3740940786, 2812194158, 2180929580, 3372717635},
      {TAction::HideRow, 2608096013, 30974104, 161264015, 1678204399},
      {TAction::GroupOrUnGroup, 1363547008, 830230395, 1376941008, 136343289},
      {TAction::UnHideRow, 808322372, 1718099721, 882863562, 697616050},
      {TAction::RowKey, 402771594, 1310558495, 1265490266, 2071423326}}},
    // A row drag undone while the rows stood grouped moved the row past group header rows,
    // and the node of the group it left kept its span: contracted, it hid the next header.
    {{TFamily::LoadsOutOfView, TFamily::EditsUnderChange, TFamily::HeldUnderChange, TFamily::Nodes,
      TFamily::GroupStanding},
     "HiddenRowsAbove",
     {{TAction::EditUnderChange, 1839665527, 1338980017, 123612414, 294540695},
      {TAction::DragRows, 3582555198, 2515267292, 2201060861, 2124487580},
      {TAction::HeldUnderChange, 1649955350, 1088783478, 675453966, 3916036665},
      {TAction::GroupOrUnGroup, 1265149834, 3931677021, 4157871477, 2712671840},
      {TAction::Undo, 4187239936, 4268219407, 276646923, 1382405997},
      {TAction::FilterOn, 1645201824, 3753029527, 2413026667, 3830954257},
      {TAction::HideRow, 393285007, 53028838, 439630041, 605979309},
      {TAction::ClearContents, 430533051, 1849556814, 4273779593, 2735846186},
      {TAction::UnHideRow, 3065160550, 1793083058, 594716604, 4049894619},
      {TAction::ToggleNode, 1066532170, 1993347277, 4170423880, 2090565298}}},
    // A paste of the grid's own cells reaching the footer's row recorded the footer's figure
    // as a text of its step: after the program cleared the cells, Ctrl+Z wrote it back.
    {{TFamily::TwoGridRows, TFamily::LoadsOutOfView, TFamily::RowKeys, TFamily::FooterSums},
     "FixedFooter",
     {{TAction::HideRow, 2479214081, 1740256007, 2236864004, 3223798848},
      {TAction::RowKey, 699735716, 3920413451, 247992035, 1078900888},
      {TAction::ClearContents, 3240883811, 3912255572, 1969218581, 4014617267},
      {TAction::HideRow, 812899679, 3815497075, 1365316844, 2434303429},
      {TAction::FooterSum, 1208605624, 1718664884, 311826689, 2139214081},
      {TAction::DragRowsFromOther, 573782300, 447403454, 2717132318, 3407367328},
      {TAction::CopyPasteCells, 4205814686, 516620560, 1369512728, 2470452262},
      {TAction::Clear, 3775625770, 942025381, 1170898582, 2021072153},
      {TAction::Undo, 1657997601, 2511690942, 3425814671, 2574550901}}},
    // Ctrl+Z of rows dragged past a row that went since, one of them swapped away: they come back together.
    {{TFamily::LoadsOutOfView},
     "EverythingAtOnce",
     {{TAction::LoadOutOfView, 2996804320, 1574511199, 1049072609, 660745197},
      {TAction::HideRow, 1386018131, 2426049095, 181077723, 799037544},
      {TAction::RemoveRow, 3963119644, 1278749874, 4021430797, 2119749667},
      {TAction::HideRow, 1091371851, 3735720655, 3440323686, 627329154},
      {TAction::DragRows, 1116628374, 3611749950, 416522893, 3175545552},
      {TAction::RemoveRow, 159122083, 2543636403, 580047870, 2695510388},
      {TAction::SwapRows, 928904472, 3526887121, 1043249815, 3865904094},
      {TAction::Undo, 2255593529, 2170490173, 3102890096, 3126487631}}},
};

TEST(ActionSequence, TheSequencesFoundBeforeTheMendsLeaveTheGridAsThePlainModelSays)
{
    for (const TFoundSequence& found : kFoundSequences) {
        if (!std::includes(kOptions.Families.begin(), kOptions.Families.end(), found.Families.begin(),
                           found.Families.end()))
            continue;
        const std::vector<seqdriver::TStartShape> shapes = seqdriver::StartShapes();
        const auto shape = std::find_if(shapes.begin(), shapes.end(),
                                        [&](const seqdriver::TStartShape& Shape) { return Shape.Name == found.Shape; });
        ASSERT_NE(shape, shapes.end()) << found.Shape;
        EXPECT_EQ(seqdriver::Play(*shape, found.Steps, kOptions), "")
            << "shape " << shape->Name << ":\n" << seqdriver::Describe(found.Steps);
    }
}

} // namespace
