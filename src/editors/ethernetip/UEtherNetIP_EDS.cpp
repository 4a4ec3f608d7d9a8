/*
 * Lists the connections that a TEdsImport reads from the file EDS_FileName, one grid row per
 * connection. FormShow creates the import and fills ECG. When the file has no connections, the
 * TClose timer shows an error and closes the window with Cancel. The caller takes ECG->Row() as
 * the chosen connection and reads it through List_Conn, Identity and TargetConfigOf, all of which
 * use the import from the last showing.
 */
#include "editors/ethernetip/UEtherNetIP_EDS.h"

#include "editors/frame/HeaderWidths.h"
#include "grid/control/ExtColumnGrid.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "workspace/ULanguage.h"

TFEtherNEtIP_EDS* FEtherNEtIP_EDS = nullptr;

namespace {
constexpr int Chooser_Column_Widths[] = {100, 200, 100, 110, 120, 110, 120, 125, 125};
constexpr int Chooser_First_Header = 2306;
constexpr int Chooser_Columns = 9;

std::string Header_Format(uint8_t Format, uint8_t Default)
{
    // A format equal to the column's default is shown as "Default", e.g. an O->T format of 4 shows
    // "Default" and 2 shows "2". Is_Dim_Header accepts both forms when they are copied into the
    // scan list.
    return Format == Default ? std::string("Default") : std::to_string(Format);
}

// An empty set returned before any file has been imported, so the accessors still have something
// to return a reference into.
const TEdsConnections No_Connections;
} // namespace

TFEtherNEtIP_EDS::TFEtherNEtIP_EDS(TComponent* owner) : TOkCancelForm(owner, 2300, 1150, mrOk)
{
    ECG = Add_Control<TExtColumnGrid>(this, this, "ECG");
    ECG->SetAlign(alClient);
    ECG->SetColCount(Chooser_Columns);
    ECG->SetRowCount(2);
    ECG->SetFixedCols(0);
    ECG->SetFixedRows(1);
    ECG->SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect, goColSizing});
    // The timer starts disabled and fires 10 ms after FormShow enables it, so the error and the
    // closing come after FormShow has returned rather than from inside it.
    TClose = new TTimer(this);
    TClose->SetName("TClose");
    TClose->SetEnabled(false);
    TClose->SetInterval(10);
    TClose->OnTimer = [this](TObject*) { TCloseTimer(); };
}

TFEtherNEtIP_EDS::~TFEtherNEtIP_EDS() = default;

void TFEtherNEtIP_EDS::Set_Lang()
{
    TOkCancelForm::Set_Lang();
    for (int c = 0; c < Chooser_Columns; ++c)
        ECG->SetCells(c, 0, Lang_Table[Chooser_First_Header + c]);
    Fit_Columns_To_Headers(*ECG, Chooser_Column_Widths);
}

void TFEtherNEtIP_EDS::FormShow()
{
    // A window closed before its timer fired must not be closed by it on its next showing.
    TClose->SetEnabled(false);
    import_ = std::make_unique<TEdsImport>(EDS_FileName);
    ShowDatainGrid();
}

const std::vector<TConnData>& TFEtherNEtIP_EDS::List_Conn() const
{
    return (import_ ? import_->Connections() : No_Connections).List_Conn;
}

const TEdsIdentity& TFEtherNEtIP_EDS::Identity() const
{
    return (import_ ? import_->Connections() : No_Connections).Identity;
}

TTargetConfig TFEtherNEtIP_EDS::TargetConfigOf(const TConnData& Connection) const
{
    // Needs import_, so it is only valid after FormShow has run.
    return import_->TargetConfigOf(Connection);
}

void TFEtherNEtIP_EDS::ShowDatainGrid()
{
    // The grid is cut back to one blank row before filling, so rows from an earlier file do not
    // remain.
    ECG->SetRowCount(2);
    for (int c = 0; c < ECG->TotalColCount(); ++c)
        ECG->SetCells(c, 1, "");
    const std::vector<TConnData>& connections = List_Conn();
    if (connections.empty()) {
        TClose->SetEnabled(true);
        return;
    }
    ECG->SetRowCount(static_cast<int>(connections.size()) + 1);
    for (size_t k = 0; k < connections.size(); ++k) {
        const TConnData& conn = connections[k];
        const int row = static_cast<int>(k) + 1;
        // The O->T header's default is 4 and the T->O header's default is 0. Columns 3 to 8 are
        // the ones the scan list copies.
        const std::string cells[Chooser_Columns] = {"Connection" + std::to_string(row),
                                            conn.ConnName,
                                            conn.HelpStr,
                                            std::to_string(conn.InstanceOT),
                                            std::to_string(conn.ConnPointOT),
                                            std::to_string(conn.InstanceTO),
                                            std::to_string(conn.ConnPointTO),
                                            Header_Format(conn.DimHeaderOT, 4),
                                            Header_Format(conn.DimHeaderTO, 0)};
        for (int c = 0; c < Chooser_Columns; ++c)
            ECG->SetCells(c, row, cells[c]);
    }
    // The first connection is selected, so pressing OK without clicking picks it.
    ECG->SetRow(1);
}

void TFEtherNEtIP_EDS::TCloseTimer()
{
    // The timer is disabled first so it fires only once per showing.
    TClose->SetEnabled(false);
    MessageDlg(Lang_Table[2315], mtError, {mbOK}, 0);
    SetModalResult(mrCancel);
}
