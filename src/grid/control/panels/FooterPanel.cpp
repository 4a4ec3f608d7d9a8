/*
 * Paints the grid's floating footer and forwards its hints and clicks to the grid. Paint first
 * calls the grid's SettleFooter, then draws according to FooterStyle: the custom-paint event over
 * the whole panel, an expanded markup template, one column's cell of the current row, or by
 * default a row of cells from the grid's last row. ColumnAt, ContentWidth and FooterColumns all
 * walk the same sequence, the fixed columns and then those from LeftCol on, so hit tests, widths
 * and painting line up. FLastHintX records the column whose hint is showing; MouseMove cancels
 * that hint once the cursor enters another column.
 */
#include "grid/control/panels/FooterPanel.h"

#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/control/settings/FooterTemplate.h"
#include "grid/foundation/markup/HtmlDraw.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Hints.h"

// The grid is both the owner and FGrid; with no bevel or border, the client area begins at the
// panel's edge, so column offsets counted from x = 0 apply unchanged.
TFooterPanel::TFooterPanel(TExtStringGrid* AGrid) : TPanel(AGrid), FGrid(AGrid)
{
    SetBevelOuter(bvNone);
    SetBorderWidth(0);
}

void TFooterPanel::CreateWnd()
{
    TPanel::CreateWnd();
    // Runs each time the window handle is created, after the inherited call has created it.
    if (FGrid->OnCreatedFloatingFooter) FGrid->OnCreatedFloatingFooter(FGrid);
}

// The running right edge is shared by both loops. For example, with one fixed column 20 wide and
// LeftCol 3 with column 3 50 wide, X = 30 fails 30 < 20, then passes 30 < 70 and returns 3.
int TFooterPanel::ColumnAt(int X) const
{
    int right = 0;
    const auto passes = [&](int ACol) {
        right += FGrid->ColWidths(ACol);
        return X < right;
    };
    for (int c = 0; c < FGrid->FixedCols(); ++c)
        if (passes(c)) return c;
    for (int c = FGrid->LeftCol(); c < FGrid->ColCount(); ++c)
        if (passes(c)) return c;
    return -1;
}

// Can exceed ClientWidth; Paint only fills the leftover strip when it is narrower.
int TFooterPanel::ContentWidth() const
{
    int width = 0;
    for (int c = 0; c < FGrid->FixedCols(); ++c)
        width += FGrid->ColWidths(c);
    for (int c = FGrid->LeftCol(); c < FGrid->ColCount(); ++c)
        width += FGrid->ColWidths(c);
    return width;
}

void TFooterPanel::PaintPreviewFrame(int Width)
{
    TCanvas* canvas = Canvas();
    const TColor color = FGrid->FloatingFooter()->Color();
    canvas->Brush()->SetColor(color);
    canvas->Pen()->SetColor(color);
    canvas->FillRect({0, 0, Width, ClientHeight()});
    TRect frame{0, 0, Width, ClientHeight()};
    // A one-pixel frame with white top and left edges and gray bottom and right edges around the
    // filled area.
    Frame3D(canvas, frame, clWhite, clGray, 1);
}

namespace {

// The looks whose fixed cells have a white edge on their left.
bool FooterLookHasLightEdge(const TExtStringGrid& Grid)
{
    // Only these four looks qualify, and only while the grid is not Flat.
    const TGridLook look = Grid.Look();
    return (look == glSoft || look == glSuite || look == glXP || look == glVista) && !Grid.Flat;
}

} // namespace

// The columns the footer shows, left to right: the fixed ones, then those from LeftCol on.
std::vector<int> TFooterPanel::FooterColumns() const
{
    std::vector<int> columns;
    for (int c = 0; c < FGrid->FixedCols(); ++c)
        columns.push_back(c);
    for (int c = FGrid->LeftCol(); c < FGrid->ColCount(); ++c)
        columns.push_back(c);
    return columns;
}

void TFooterPanel::PaintFooterLines(const std::vector<int>& Columns)
{
    // Draws three kinds of line per column at x, the sum of the earlier columns' widths: a white
    // line on the left edge, a top line in the grid line colour, and a right edge at x + width -
    // 1.
    TCanvas* canvas = Canvas();
    const TGridOptions options = FGrid->Options();
    const bool vertLines = options.Contains(goFixedVertLine);
    const bool lightEdge = vertLines && FooterLookHasLightEdge(*FGrid);
    const int bottom = ClientHeight();
    int x = 0;
    for (int c : Columns) {
        const int width = FGrid->ColWidths(c);
        if (lightEdge) {
            canvas->Pen()->SetColor(clWhite);
            canvas->MoveTo(x, bottom);
            canvas->LineTo(x, 0);
        }
        if (options.Contains(goFixedHorzLine)) {
            canvas->Pen()->SetColor(FGrid->GridLineColor());
            canvas->MoveTo(x, 0);
            canvas->LineTo(x + width - 1, 0);
        }
        if (vertLines) {
            const bool scrolled = c >= FGrid->FixedCols();
            // Scrolled columns get a gray right edge except under glVista; fixed columns always
            // use the grid line colour.
            canvas->Pen()->SetColor(scrolled && FGrid->Look() != glVista ? clGray : FGrid->GridLineColor());
            canvas->MoveTo(x + width - 1, 0);
            canvas->LineTo(x + width - 1, bottom);
        }
        x += width;
    }
}

// Returns the right edge of the last cell.
int TFooterPanel::PaintFooterCells(const std::vector<int>& Columns)
{
    TCanvas* canvas = Canvas();
    const TFloatingFooter& footer = *FGrid->FloatingFooter();
    const TGridOptions options = FGrid->Options();
    // The footer shows the grid's last row; with no rows, row is -1 and every cell is skipped,
    // though right still advances over each column.
    const int row = FGrid->RowCount() - 1;
    const int top = options.Contains(goFixedHorzLine) ? 1 : 0;
    // Starting at 1 leaves the first pixel column for the white edge drawn by PaintFooterLines.
    int left = options.Contains(goFixedHorzLine) && FooterLookHasLightEdge(*FGrid) ? 1 : 0;
    int right = 0;
    for (int c : Columns) {
        // Each cell ends one pixel before the next starts: left 1 and width 64 give right 64, and
        // the next cell starts at 65.
        right = left + FGrid->ColWidths(c) - 1;
        const TRect cell{left, top, right, ClientHeight()};
        left = right + 1;
        // Cells the grid doesn't report as shown base cells are skipped, but their width still
        // counts toward later positions.
        if (row < 0 || !FGrid->IsShownBaseCell({TDisplCol(c), TDisplRow(row)})) continue;
        if (c >= FGrid->FixedCols()) {
            // Colours are looked up by the real column index, while drawing and OnFooterPaint use
            // the display index c.
            const int realCol = FGrid->RealColIndex(c);
            TColor fill = clNone;
            if (FGrid->OnGetCellColor) {
                TBrush brush;
                brush.SetColor(clNone);
                TFont font;
                font.Assign(*FGrid->Font());
                FGrid->OnGetCellColor(FGrid, row, realCol, {gdFixed}, &brush, &font);
                fill = brush.Color();
            }
            // A colour set for the cell overrides the one from OnGetCellColor; clNone from both
            // leaves the background as filled.
            if (FGrid->Colors(realCol, row) != clNone) fill = FGrid->Colors(realCol, row);
            if (fill != clNone) {
                canvas->Brush()->SetColor(fill);
                canvas->FillRect(cell);
            }
            if (FGrid->OnFooterPaint) {
                // OnFooterPaint replaces default drawing only for scrolled columns; fixed columns
                // are always drawn by DrawCellContent.
                FGrid->OnFooterPaint(this, c, canvas, cell);
                continue;
            }
        }
        canvas->Brush()->SetColor(footer.Color());
        FGrid->DrawCellContent(canvas, c, row, cell, {gdFixed});
    }
    return right;
}

// The footer row shows the figures of the cells as they are now.
void TFooterPanel::Paint()
{
    FGrid->SettleFooter();
    const TFloatingFooter& footer = *FGrid->FloatingFooter();
    TCanvas* canvas = Canvas();
    const int width = ContentWidth();
    // usedWidth is the painted extent; it sets where the leftover fill starts and how long the
    // border line runs.
    int usedWidth = width;
    switch (footer.FooterStyle()) {
    case fsCustomPaint:
        usedWidth = ClientWidth();
        if (FGrid->OnFooterPaint) FGrid->OnFooterPaint(this, footer.Column(), canvas, ClientRect());
        break;
    case fsCustomPreview: {
        PaintPreviewFrame(width);
        const int row = FGrid->Row();
        // Template fields are filled from the cells of the grid's current row, not the last row.
        const std::string text = ExpandFooterTemplate(footer.CustomTemplate(), FGrid->TotalColCount(),
                                                      [&](int ACol) { return FGrid->Cells(ACol, row); });
        THtmlDrawParams params;
        params.LinkColor = FGrid->URLColor;
        canvas->Brush()->SetStyle(bsClear);
        // The markup is drawn 2 pixels lower than the frame, on a clear brush so the frame's fill
        // shows through.
        HtmlDraw(canvas, text, {0, 2, width, ClientHeight() + 2}, params);
        break;
    }
    case fsColumnPreview:
        PaintPreviewFrame(width);
        if (FGrid->OnFooterPaint)
            FGrid->OnFooterPaint(this, footer.Column(), canvas, {0, 0, width, ClientHeight()});
        else if (footer.Column() >= 0 && footer.Column() < FGrid->ColCount())
            FGrid->DrawCellContent(canvas, footer.Column(), FGrid->Row(), {0, 0, width, ClientHeight()}, {});
        break;
    default: {
        canvas->Brush()->SetColor(footer.Color());
        canvas->Pen()->SetColor(footer.Color());
        canvas->FillRect({0, 0, width, ClientHeight()});
        const std::vector<int> columns = FooterColumns();
        PaintFooterLines(columns);
        usedWidth = PaintFooterCells(columns);
        break;
    }
    }
    // In the default style usedWidth is the last cell's right edge, width - 1, so max starts the
    // fill at width and leaves the last cell's pixel alone.
    if (usedWidth < ClientWidth()) {
        canvas->Brush()->SetColor(FGrid->Color());
        canvas->FillRect({std::max(usedWidth, width), 0, ClientWidth(), ClientHeight()});
    }
    if (footer.BorderColor() != clNone) {
        canvas->Pen()->SetColor(footer.BorderColor());
        canvas->MoveTo(0, 0);
        // The top border runs across the used width only, not over the leftover strip.
        canvas->LineTo(usedWidth, 0);
    }
}

void TFooterPanel::ShowHintFor(THintInfo& Info, TMessage& Message)
{
    // The hint text comes from OnGridHint for the last row; Result 0 lets the hint show and 1
    // suppresses it while ShowHint is off.
    const int column = ColumnAt(Info.CursorPos.X);
    if (FGrid->OnGridHint && column >= 0)
        FGrid->OnGridHint(FGrid, FGrid->RowCount() - 1, column, Info.HintStr);
    FLastHintX = ShowHint() && column >= 0 ? column : -1;
    Message.Result = ShowHint() ? 0 : 1;
}

void TFooterPanel::WndProc(TMessage& Message)
{
    if (Message.Msg == CM_HINTSHOW) {
        // For CM_HINTSHOW the message's LParam carries the hint info; the inherited handler never
        // sees this message.
        ShowHintFor(*reinterpret_cast<THintInfo*>(Message.LParam), Message);
        return;
    }
    // A hint doesn't outlast the cursor leaving the panel, so MouseMove stops tracking it.
    if (Message.Msg == CM_MOUSELEAVE) FLastHintX = -1;
    TPanel::WndProc(Message);
}

void TFooterPanel::MouseMove(TShiftState Shift, int X, int Y)
{
    TPanel::MouseMove(Shift, X, Y);
    if (!ShowHint() || FLastHintX < 0) return;
    const int column = ColumnAt(X);
    if (column == FLastHintX) return;
    // Cancelling the hint lets the next one be requested for the new column, whose text differs.
    Application->CancelHint();
    FLastHintX = column;
}

void TFooterPanel::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TPanel::MouseUp(Button, Shift, X, Y);
    if (FGrid->OnClick) FGrid->OnClick(FGrid);
    // The column may be -1 when the click lands right of the last column.
    if (FGrid->OnClickCell) FGrid->OnClickCell(FGrid, FGrid->RowCount() - 1, ColumnAt(X));
}

void TExtStringGrid::CreateFooterPanel()
{
    // The panel starts docked at the bottom, hidden and zero high, until FooterSettingChanged
    // shows it.
    FFooterPanel = new TFooterPanel(this);
    FFooterPanel->SetParent(this);
    FFooterPanel->SetAlign(alBottom);
    FFooterPanel->SetHeight(0);
    FFooterPanel->SetVisible(false);
}

// The panel is one pixel lower than the footer, and takes no room while hidden.
void TExtStringGrid::FooterSettingChanged(TFloatingFooterChange Change)
{
    // A footer of Height 24 gives a 23-pixel panel; a height of 0 or less is ignored on ffcHeight,
    // and any other change only repaints.
    const TFloatingFooter& footer = *FloatingFooter();
    switch (Change) {
    case ffcVisible:
        FFooterPanel->SetHeight(footer.Visible() ? footer.Height() - 1 : 0);
        FFooterPanel->SetVisible(footer.Visible());
        break;
    case ffcHeight:
        if (footer.Height() > 0) FFooterPanel->SetHeight(footer.Height() - 1);
        break;
    case ffcShowHint:
        FFooterPanel->SetShowHint(footer.ShowHint());
        break;
    default:
        FFooterPanel->Invalidate();
        break;
    }
}
