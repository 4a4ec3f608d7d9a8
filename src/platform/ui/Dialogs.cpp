/*
 * Routes message boxes and file dialogs through a replaceable dialog service. MessageDlg and
 * TOpenDialog::Execute fill a request and hand it to whichever service DialogService returns. A
 * service set with SetDialogService stays in force until it is replaced. The other helpers map
 * buttons to modal results and choose the button that Enter presses.
 */
#include "platform/ui/Dialogs.h"

#include <algorithm>

#include "platform/QtRuntime.h"

namespace {

// Null means the real service is in force.
TDialogService* gService = nullptr;

const char* CaptionOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    // mtCustom gets no caption here; MessageDlg gives it the application title instead.
    default: return "";
    }
}

}  // namespace

TDialogService& DialogService() { return gService ? *gService : RealDialogService(); }

void SetDialogService(TDialogService* service)
{
    // Runs before gService changes, so errors waiting to be shown still reach the service that was
    // in force.
    ShowPostedErrors();
    gService = service;
}

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrHelp;
    case mbClose: return mrClose;
    }
    // Reached only for values outside the enum.
    return mrNone;
}

TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons buttons)
{
    if (buttons.Contains(mbOK)) return mbOK;
    if (buttons.Contains(mbYes)) return mbYes;
    // Any set without OK or Yes gives Retry; mbAbortRetryIgnore is one of these.
    return mbRetry;
}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx)
{
    TMessageBoxRequest request;
    request.Text = text;
    request.Type = type;
    request.Caption = type == mtCustom ? Application->Title() : CaptionOf(type);
    // An empty button set gets OK.
    request.Buttons = buttons.Empty() ? TMsgDlgButtons{mbOK} : buttons;
    request.HelpCtx = helpCtx;
    return DialogService().MessageBox(request);
}

void ShowMessage(const std::string& text) { MessageDlg(text, mtCustom, {mbOK}, 0); }

std::string FileDialogFolder(const TFileDialogRequest& request)
{
    // An empty or relative file name falls back to InitialDir.
    if (request.FileName.empty() || request.FileName[0] != '/') return request.InitialDir;
    // "/home/a/x.txt" gives "/home/a". For "/x.txt", rfind gives 0 and the minimum of 1 keeps "/".
    return request.FileName.substr(0, std::max<size_t>(request.FileName.rfind('/'), 1));
}

bool TOpenDialog::Execute()
{
    TFileDialogRequest request;
    request.Save = Saving();
    request.Title = Title;
    request.Filter = Filter;
    request.FilterIndex = FilterIndex;
    request.DefaultExt = DefaultExt;
    request.InitialDir = InitialDir;
    request.FileName = FileName;
    request.Options = Options;
    const std::optional<std::string> chosen = DialogService().FileDialog(request);
    // A cancelled dialog leaves FileName unchanged.
    if (!chosen) return false;
    FileName = *chosen;
    return true;
}
