/*
 * Builds and drives the communication-parameter window. The constructor creates a category panel
 * for every entry of Comm_Panels, with each row's caption, fields and octet dots. It keeps these
 * in panels_ and rows_ by panel index so later steps can reach them. Order_TAB_Panels shows and
 * stacks only the configured model's panels. Move_GroupBoxs lays out the two shown panels from
 * four deciding controls, and runs again whenever one of them changes. FormShow fills the named
 * fields from the file, and OK reads them back, checks and saves, closing only when the check
 * passes.
 */
#include "workspace/UParGen.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Mouse.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

TFParGen* FParGen = nullptr;

namespace {
// FormResize holds the client width at this value; only the height may change.
constexpr int Client_Width = 460;
constexpr int Client_Height = 700;
constexpr TColor Header_Gradient_Color = 14211303;
constexpr int Wide_Check_Width = 415;   // a check box alone in its row
constexpr int Narrow_Check_Width = 170; // a check box beside fields
constexpr int Version_Check_Width = 60;
constexpr int Dot_Offset = 2; // of a "." label after its octet edit

// Octet edits are named by prefix plus position 1 to 4, e.g. the third mask octet is
// "E_EtherNetIP_Master_SM3".
const std::string IP_Prefix = "E_EtherNetIP_Master_IP";
const std::string SM_Prefix = "E_EtherNetIP_Master_SM";
const std::string GAT_Prefix = "E_EtherNetIP_Master_GAT";

// Version check boxes are put on the caption's line by Apply_Layout, not on the field line.
bool Fields_Are_Check_Boxes(const TPanel_Row& row) { return row.Kind == TRow_Kind::Version_Checks; }

// A sender that is not a component gives an empty name, which matches none of the names the
// handlers test.
std::string Name_Of(TObject* sender)
{
    const auto* component = dynamic_cast<TComponent*>(sender);
    return component ? component->Name() : "";
}
} // namespace

// Every panel is built, hidden ones included, before Order_TAB_Panels and Move_GroupBoxs run. Both
// look panels up by index, and Layout_State reads controls of the SNMP, BACnet and MQTT panels by
// name, raising if one is absent.
TFParGen::TFParGen(TComponent* owner) : TTitledForm(owner, 400, 401)
{
    SetBorderIcons({biSystemMenu});
    SetShowHint(true);
    SetClientSize(Client_Width, Client_Height);

    P_Button = Add_Button_Panel();
    // OK carries mrNone, so a click alone does not close the window; Btn_OKClick sets mrOk only
    // after a passing check, while Cancel closes through mrCancel.
    Btn_OK = Add_Button(P_Button, "Btn_OK", 217, mrNone);
    Btn_OK->SetAnchors({akTop, akRight});
    Btn_OK->OnClick = [this](TObject* sender) { Btn_OKClick(sender); };
    Btn_Cancel = Add_Button(P_Button, "Btn_Cancel", 335, mrCancel);
    Btn_Cancel->SetAnchors({akTop, akRight});

    CPG = Add_Control<TCategoryPanelGroup>(this, this, "CPG");
    CPG->SetAlign(alClient);
    CPG->SetColor(Window_Color);
    CPG->HeaderFont()->SetName("Verdana");
    CPG->HeaderFont()->SetHeight(-15);
    CPG->HeaderFont()->SetStyle({fsBold});
    CPG->HeaderFont()->SetColor(clGray);
    CPG->SetGradientBaseColor(Header_Gradient_Color);
    CPG->SetGradientColor(Header_Gradient_Color);
    CPG->SetChevronHotColor(clRed);
    for (const TComm_Panel_Info& info : Comm_Panels())
        Build_Panel(info);

    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnResize = [this](TObject* sender) { FormResize(sender); };
    OnMouseWheel = [this](TObject* sender, TShiftState shift, int delta, TPoint pos, bool& handled) {
        FormMouseWheel(sender, shift, delta, pos, handled);
    };

    Order_TAB_Panels();
    Move_GroupBoxs();
}

void TFParGen::Build_Panel(const TComm_Panel_Info& info)
{
    // Panels start hidden; Order_TAB_Panels shows only those of the configured model.
    auto* panel = Add_Control<TCategoryPanel>(this, CPG, info.Name);
    panel->SetColor(Window_Color);
    panel->SetVisible(false);
    panels_[static_cast<size_t>(info.Panel)] = panel;
    // Rows are appended in the order of info.Rows, so rows_[panel][i] belongs to info.Rows[i];
    // Set_Lang and Apply_Layout rely on that shared index.
    std::vector<TRow_Controls>& rows = rows_[static_cast<size_t>(info.Panel)];
    for (const TPanel_Row& row : info.Rows)
        rows.push_back(Build_Row(panel->Surface(), row));
    // A first layout from a default state gives every panel its row tops and a height, hidden ones
    // included; Move_GroupBoxs later redoes the two shown panels from the real state.
    Apply_Layout(info.Panel, RePosition_Object(info.Panel, TLayout_State{}, CPG->HeaderHeight()));
}

TFParGen::TRow_Controls TFParGen::Build_Row(TWinControl* surface, const TPanel_Row& row)
{
    TRow_Controls controls;
    if (Caption_Is_Check(row)) {
        auto* check = Add_Control<TCheckBox>(this, surface, row.Caption);
        // A check alone in its row (Check kind) gets 415 pixels, one beside fields gets 170, and a
        // nonzero Caption_Width overrides both.
        const int width = row.Kind == TRow_Kind::Check ? Wide_Check_Width : Narrow_Check_Width;
        check->SetBounds(Caption_Left, 0, row.Caption_Width ? row.Caption_Width : width, Check_Height);
        check->SetTabStop(true);
        check->OnClick = [this](TObject* sender) { On_Click(sender); };
        controls.Caption = check;
    } else {
        auto* label = Add_Control<TLabel>(this, surface, row.Caption);
        label->SetLeft(Caption_Left);
        controls.Caption = label;
    }
    // Names and texts go in step: field i takes names[i] and texts[i].
    const std::vector<std::string> names = Row_Field_Names(row);
    const std::vector<std::string> texts = Row_Initial_Texts(row);
    for (size_t i = 0; i < names.size(); ++i) {
        TControl* field = Build_Field(surface, row, names[i], texts[i], i);
        field->SetEnabled(row.Enabled);
        controls.Fields.push_back(field);
        // Only four-field rows get dots: three of them, after fields 0 to 2. substr(2) drops the
        // first two characters, so a row Field of "E_Foo" gives "L_Foo_Dot1" to "L_Foo_Dot3".
        if (names.size() == 4 && i < 3) {
            const std::string dotName = "L_" + row.Field.substr(2) + "_Dot" + std::to_string(i + 1);
            auto* dot = Add_Control<TLabel>(this, surface, dotName);
            dot->SetCaption(".");
            // The dot sits Dot_Offset pixels right of its octet edit's right edge; Apply_Layout
            // sets its top later.
            dot->SetLeft(field->Left() + Octet_Width + Dot_Offset);
            controls.Dots.push_back(dot);
        }
    }
    return controls;
}

TControl* TFParGen::Build_Field(TWinControl* surface, const TPanel_Row& row, const std::string& name,
                                const std::string& text, size_t index)
{
    const int position = static_cast<int>(index);
    // The row kind picks the control, and the initial text is used only by edits. Every control is
    // made at top 0 and gets its real top from Apply_Layout.
    switch (row.Kind) {
    case TRow_Kind::List: {
        auto* list = Add_Control<TComboBox>(this, surface, name);
        list->SetStyle(csDropDownList);
        for (const std::string& item : row.Items)
            list->Items()->Add(item);
        // The list starts at the row's Item_Index; Show_Data later sets the bit-rate list from the
        // file.
        list->SetItemIndex(row.Item_Index);
        list->SetBounds(row.Left, 0, row.Width, Field_Height);
        list->SetTabStop(true);
        list->OnChange = [this](TObject* sender) { On_Change(sender); };
        return list;
    }
    case TRow_Kind::Version_Checks: {
        auto* check = Add_Control<TCheckBox>(this, surface, name);
        // Version boxes are captioned 1, 2, ... by position and spaced Version_Pitch apart from
        // Field_Left.
        check->SetCaption(std::to_string(index + 1));
        check->SetBounds(Field_Left + Version_Pitch * position, 0, Version_Check_Width, Check_Height);
        check->SetTabStop(true);
        check->OnClick = [this](TObject* sender) { On_Click(sender); };
        return check;
    }
    default: {
        auto* edit = Add_Control<TEdit>(this, surface, name);
        edit->SetText(text);
        edit->SetMaxLength(row.Max_Length);
        edit->SetTabStop(true);
        edit->OnChange = [this](TObject* sender) { On_Change(sender); };
        // Octet edits are placed by position on a fixed pitch, e.g. the third at Field_Left + 2 *
        // Octet_Pitch, and get the "." jump handler; other edits use the row's own left and width.
        const bool octet = row.Kind == TRow_Kind::Octets || row.Kind == TRow_Kind::Check_Octets;
        if (octet) {
            edit->SetBounds(Field_Left + Octet_Pitch * position, 0, Octet_Width, Field_Height);
            edit->OnKeyPress = [this](TObject* sender, char32_t& key) { Octet_KeyPress(sender, key); };
        } else {
            edit->SetBounds(row.Left, 0, row.Width, Field_Height);
        }
        return edit;
    }
    }
}

void TFParGen::Set_Lang()
{
    TTitledForm::Set_Lang();
    Btn_OK->SetCaption(Lang_Table[402]);
    Btn_Cancel->SetCaption(Lang_Table[403]);
    Btn_OK->SetHint(Lang_Table[404]);
    Btn_Cancel->SetHint(Lang_Table[405]);
    for (const TComm_Panel_Info& info : Comm_Panels()) {
        const std::vector<TRow_Controls>& rows = rows_[static_cast<size_t>(info.Panel)];
        for (size_t i = 0; i < rows.size(); ++i) {
            // Each row takes consecutive table entries from its Text: the caption, then the check
            // box's hint if the caption is a check, then one hint per field. A check row with Text
            // 500 and two fields uses 500 to 503.
            int text = info.Rows[i].Text;
            rows[i].Caption->SetCaption(Lang_Table[text++]);
            if (Caption_Is_Check(info.Rows[i])) rows[i].Caption->SetHint(Lang_Table[text++]);
            for (TControl* field : rows[i].Fields)
                field->SetHint(Lang_Table[text++]);
        }
    }
}

// The titles take the texts of the language in use now and keep them.
void TFParGen::Order_TAB_Panels()
{
    // Every panel is hidden first, so a panel the model does not list stays hidden.
    for (TCategoryPanel* panel : panels_)
        panel->SetVisible(false);
    int top = 0;
    // The leading :: calls the free function of the same name, which this member hides; it gives
    // the model's panels with their titles and tab order.
    for (const TPanel_Order& order : ::Order_TAB_Panels(Model_Variant(Configurator_Model))) {
        TCategoryPanel* panel = Panel(order.Panel);
        panel->SetVisible(true);
        // Panels are stacked in the listed order, each top the sum of the heights before it:
        // heights 120 and 200 put the third panel at 320.
        panel->SetTop(top);
        top += panel->Height();
        panel->SetCaption(order.Title);
        panel->SetTabOrder(order.Tab_Order);
    }
}

void TFParGen::Move_GroupBoxs()
{
    // Both layouts come from the current state of the deciding controls. The first goes to the
    // model's first panel, the second always to the EtherNetIP master panel.
    const TModel_Variant& variant = Model_Variant(Configurator_Model);
    const std::array<TPanel_Layout, 2> layouts =
        RePosition_Objects(variant, Layout_State(), CPG->HeaderHeight());
    Apply_Layout(variant.First, layouts[0]);
    Apply_Layout(TComm_Panel::EtherNetIP_Master, layouts[1]);
}

void TFParGen::Apply_Layout(TComm_Panel panel, const TPanel_Layout& layout)
{
    const std::vector<TPanel_Row>& rows = Comm_Panel(panel).Rows;
    const std::vector<TRow_Controls>& controls = rows_[static_cast<size_t>(panel)];
    for (size_t i = 0; i < rows.size(); ++i) {
        // layout.Rows is indexed like the panel's rows. A row's caption, fields and dots all take
        // that row's visibility together, and the panel then takes the height the layout computed.
        const TRow_Place& place = layout.Rows[i];
        const int fieldTop = Fields_Are_Check_Boxes(rows[i]) ? place.Caption_Top : place.Field_Top;
        const auto put = [&](TControl* control, int top) {
            control->SetTop(top);
            control->SetVisible(place.Visible);
        };
        put(controls[i].Caption, place.Caption_Top);
        for (TControl* field : controls[i].Fields)
            put(field, fieldTop);
        for (TControl* dot : controls[i].Dots)
            put(dot, place.Caption_Top);
    }
    Panel(panel)->SetHeight(layout.Height);
}

TLayout_State TFParGen::Layout_State() const
{
    // These four values are the whole input of the layout, which is why On_Change and On_Click
    // relayout for exactly these controls.
    TLayout_State state;
    state.SNMP_Version3 = Check_Named("CB_SNMP_Agent_Version3")->Checked();
    state.SNMP_Security_Level = List_Named("CB_SNMP_Agent_SecurityLevel")->ItemIndex();
    state.BACnet_Type = List_Named("CB_BACnet_Slave_Type")->ItemIndex();
    state.MQTT_Will_Flag = Check_Named("CB_MQTT_WillFlag")->Checked();
    return state;
}

void TFParGen::On_Change(TObject* Sender)
{
    const std::string name = Name_Of(Sender);
    // Only the two lists that decide which rows show trigger a relayout; changes to other fields
    // leave the layout as it is.
    if (name == "CB_SNMP_Agent_SecurityLevel" || name == "CB_BACnet_Slave_Type") Move_GroupBoxs();
}

void TFParGen::On_Click(TObject* Sender)
{
    const std::string name = Name_Of(Sender);
    // Likewise only the two check boxes that decide visible rows relayout the panels.
    if (name == "CB_SNMP_Agent_Version3" || name == "CB_MQTT_WillFlag") Move_GroupBoxs();
}

// A damaged file is reported, and the window opens with what could still be read and the
// defaults for the rest, so that OK keeps the user's values. A file that cannot be read at
// all (no right to read it, or no file at all at its path) stops the showing with its
// error, as the rule windows do: opened on the defaults, OK would write them over the
// user's intact file. The broken file stays as it is until OK replaces it.
void TFParGen::FormShow(TObject*)
{
    TParGen_Data data;
    std::string damage = Load_ParGen_File(File_ParGen, data);
    // The note that the readable part is kept is appended after the file's own message.
    if (!damage.empty()) damage += ". " + Lang_Table[Txt_ParGen_Readable_Part_Kept];
    Show_Data(data);
    Move_GroupBoxs();
    // The message comes after the fields are filled, so the values it speaks of are already in
    // place.
    if (!damage.empty()) MessageDlg(damage, mtError, {mbOK}, 0);
}

// The keys a user goes on typing after a refusal go to the field it names, with its text
// selected, never to OK.
void TFParGen::Btn_OKClick(TObject*)
{
    // Field_Data reads every field. The file is written only when no check fails, and the error is
    // the table index of the first failing field.
    if (const std::optional<int> error = Check_And_Save_ParGen(File_ParGen, Field_Data())) {
        MessageDlg(Lang_Table[*error], mtError, {mbOK}, 0);
        TEdit* field = Refused_Field(*error);
        // CanFocus is false for a hidden or disabled field, in which case only the message is
        // shown.
        if (field->CanFocus()) {
            SetActiveControl(field);
            field->SelectAll();
        }
        return;
    }
    // Only here does the window close with mrOk.
    SetModalResult(mrOk);
}

TEdit* TFParGen::Refused_Field(int error) const
{
    // Each octet refusal spans four entries from its first. For example, 456 lies in the mask
    // range starting at 454, so it names edit "E_EtherNetIP_Master_SM3".
    const std::pair<int, const std::string*> octets[] = {
        {Txt_IP_Octet_Range, &IP_Prefix}, {Txt_SM_Octet_Range, &SM_Prefix}, {Txt_GAT_Octet_Range, &GAT_Prefix}};
    for (const auto& [first, prefix] : octets)
        if (error >= first && error < first + 4) return Edit_Named(*prefix + std::to_string(error - first + 1));
    switch (error) {
    // A mask whose ones do not all lead is blamed on the first mask octet.
    case Txt_Mask_Not_Contiguous:
        return Edit_Named(SM_Prefix + "1");
    case Txt_Node_Id_Range:
        return Edit_Named("E_CANopen_IDDevice");
    case Txt_Delay_Range:
        return Edit_Named("E_CANopen_NetOpe_Delay");
    // The SDO time-out and any other number both lead to the SDO time-out edit, so a field is
    // always returned.
    case Txt_SDO_Timeout_Range:
    default:
        return Edit_Named("E_CANopen_SDO_Timeout");
    }
}

void TFParGen::Octet_KeyPress(TObject* Sender, char32_t& Key)
{
    // Every other key passes unchanged.
    if (Key != U'.') return;
    // Zeroing the key drops the "." so it never enters the octet text.
    Key = 0;
    const std::string next = Octet_Jump_Target(Name_Of(Sender));
    // With no target the focus stays where it is; the dot is dropped all the same.
    if (next.empty()) return;
    TEdit* edit = Edit_Named(next);
    if (edit->CanFocus()) edit->SetFocus();
}

void TFParGen::FormMouseWheel(TObject*, TShiftState, int WheelDelta, TPoint MousePos, bool& Handled)
{
    // Wheel turns outside the panel group are left to default handling.
    if (!PtInRect(CPG->ClientRect(), CPG->ScreenToClient(MousePos))) return;
    Handled = true;
    // A positive delta scrolls up. For each of the system's wheel lines, a line step is sent
    // followed by an end-of-scroll message, so 3 lines send three pairs.
    const Word direction = WheelDelta > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int line = 0; line < Mouse->WheelScrollLines(); ++line) {
        CPG->Perform(WM_VSCROLL, direction, 0);
        CPG->Perform(WM_VSCROLL, SB_ENDSCROLL, 0);
    }
}

void TFParGen::FormResize(TObject*)
{
    // Only the width is restored; the height follows the user.
    if (ClientWidth() != Client_Width) SetClientWidth(Client_Width);
}

void TFParGen::Show_Octets(const std::string& prefix, const TOctet_Texts& octets)
{
    for (size_t i = 0; i < octets.size(); ++i)
        Edit_Named(prefix + std::to_string(i + 1))->SetText(octets[i]);
}

TOctet_Texts TFParGen::Octets_Of(const std::string& prefix) const
{
    TOctet_Texts octets;
    // TOctet_Texts is a fixed array of four, so the edits ending in 1 to 4 are read.
    for (size_t i = 0; i < octets.size(); ++i)
        octets[i] = Edit_Named(prefix + std::to_string(i + 1))->Text();
    return octets;
}

void TFParGen::Show_Data(const TParGen_Data& data)
{
    Show_Octets(IP_Prefix, data.EtherNetIP_Master_IP);
    Show_Octets(SM_Prefix, data.EtherNetIP_Master_SM);
    Show_Octets(GAT_Prefix, data.EtherNetIP_Master_GAT);
    Check_Named("CB_EtherNetIP_Master_GAT")->SetChecked(data.EtherNetIP_Master_EN_GAT);
    // The port edit always shows the fixed constant; the data holds no port.
    Edit_Named("E_EtherNetIP_Master_Port")->SetText(EtherNetIP_Master_Port_Const);
    Edit_Named("E_CANopen_IDDevice")->SetText(data.CANopen_IDDevice);
    // The bit rate is shown by list position, the same number the file stores.
    List_Named("CB_CANopen_Baudrate")->SetItemIndex(data.CANopen_Baudrate);
    Check_Named("CB_CANopen_SetOpe")->SetChecked(data.CANopen_SetOpe);
    Check_Named("CB_CANopen_NetOpe")->SetChecked(data.CANopen_NetOpe);
    Edit_Named("E_CANopen_NetOpe_Delay")->SetText(data.CANopen_NetOpe_Delay);
    Edit_Named("E_CANopen_SDO_Timeout")->SetText(data.CANopen_SDO_Timeout);
}

TParGen_Data TFParGen::Field_Data() const
{
    // Each default is overwritten from the controls.
    TParGen_Data data;
    data.EtherNetIP_Master_IP = Octets_Of(IP_Prefix);
    data.EtherNetIP_Master_SM = Octets_Of(SM_Prefix);
    data.EtherNetIP_Master_GAT = Octets_Of(GAT_Prefix);
    data.EtherNetIP_Master_EN_GAT = Check_Named("CB_EtherNetIP_Master_GAT")->Checked();
    data.CANopen_IDDevice = Edit_Named("E_CANopen_IDDevice")->Text();
    data.CANopen_Baudrate = List_Named("CB_CANopen_Baudrate")->ItemIndex();
    data.CANopen_SetOpe = Check_Named("CB_CANopen_SetOpe")->Checked();
    data.CANopen_NetOpe = Check_Named("CB_CANopen_NetOpe")->Checked();
    data.CANopen_NetOpe_Delay = Edit_Named("E_CANopen_NetOpe_Delay")->Text();
    data.CANopen_SDO_Timeout = Edit_Named("E_CANopen_SDO_Timeout")->Text();
    return data;
}

template <class T> T* TFParGen::Named(const std::string& name) const
{
    // dynamic_cast gives null both when no component has the name and when it is of another kind;
    // either case raises.
    if (auto* control = dynamic_cast<T*>(FindComponent(name))) return control;
    throw EListError("No control " + name + " in " + Name());
}

TEdit* TFParGen::Edit_Named(const std::string& name) const { return Named<TEdit>(name); }
TCheckBox* TFParGen::Check_Named(const std::string& name) const { return Named<TCheckBox>(name); }
TComboBox* TFParGen::List_Named(const std::string& name) const { return Named<TComboBox>(name); }
