/*
 * Provides the dialog service through Qt: message boxes use QMessageBox, open and save dialogs use
 * QFileDialog, and RunModal runs a form's modal loop. Each dialog is parented to the active form's
 * widget, or to no widget when no form is active. RealDialogService hands out one function-local
 * instance.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/Dialogs.h"
#include "platform/ui/QtControls.h"

namespace {

struct TButtonPair {
    TMsgDlgBtn ours;
    QMessageBox::StandardButton qt;
};

// Buttons are added to the box in this table's order. mbAll has no Qt standard button, so
// MessageBox adds it as a text button.
constexpr TButtonPair Buttons[] = {
    {mbYes, QMessageBox::Yes},           {mbNo, QMessageBox::No},          {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},     {mbAbort, QMessageBox::Abort},    {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore},     {mbNoToAll, QMessageBox::NoToAll},
    {mbYesToAll, QMessageBox::YesToAll}, {mbHelp, QMessageBox::Help},      {mbClose, QMessageBox::Close},
};

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

// "Description|*.a;*.b|..." as Qt's name filters "Description (*.a *.b)".
QStringList NameFilters(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        if (description.endsWith(u')') && description.contains(u'('))
            description = description.left(description.lastIndexOf(u'(')).trimmed();
        filters << description + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

QWidget* ActiveWindow()
{
    TCustomForm* form = Screen->ActiveForm();
    return form ? form->Impl().Widget() : nullptr;
}

class TQtDialogService : public TDialogService {
public:
    int MessageBox(const TMessageBoxRequest& request) override
    {
        EnsureQtApplication();
        QMessageBox box(IconOf(request.Type), QString::fromStdString(request.Caption),
                        QString::fromStdString(request.Text), QMessageBox::NoButton, ActiveWindow());
        // Keeps each added Qt button with its own value, so that the clicked button can be mapped
        // back to a modal result.
        std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> added;
        for (const TButtonPair& b : Buttons)
            if (request.Buttons.Contains(b.ours)) added.emplace_back(box.addButton(b.qt), b.ours);
        if (request.Buttons.Contains(mbAll))
            added.emplace_back(box.addButton(QStringLiteral("All"), QMessageBox::AcceptRole), mbAll);
        for (const auto& [button, ours] : added)
            if (ours == DefaultButtonOf(request.Buttons)) box.setDefaultButton(static_cast<QPushButton*>(button));
        box.exec();
        // When no added button was clicked, the result is mrCancel if Cancel was offered, and
        // mrNone otherwise.
        for (const auto& [button, ours] : added)
            if (button == box.clickedButton()) return ModalResultOf(ours);
        return request.Buttons.Contains(mbCancel) ? mrCancel : mrNone;
    }

    std::optional<std::string> FileDialog(const TFileDialogRequest& request) override
    {
        EnsureQtApplication();
        QFileDialog dialog(ActiveWindow(), QString::fromStdString(request.Title),
                           QString::fromStdString(FileDialogFolder(request)));
        dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A save dialog, or an open dialog without ofFileMustExist, accepts names of files that do
        // not exist yet.
        dialog.setFileMode(request.Save || !request.Options.Contains(ofFileMustExist) ? QFileDialog::AnyFile
                                                                                     : QFileDialog::ExistingFile);
        if (request.Save && !request.Options.Contains(ofOverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = NameFilters(request.Filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // FilterIndex counts from 1, and an index of 0 or below selects the first filter.
            dialog.selectNameFilter(filters.value(std::max(0, request.FilterIndex - 1)));
        }
        if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
        if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
        // Cancelling, or accepting with nothing selected, gives no result; otherwise only the
        // first selected file is returned.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }

    void RunModal(TCustomForm& form) override
    {
        // The weak reference ends the loop when the form is destroyed while the nested loop runs.
        TWeakRef<TCustomForm> ref(&form);
        while (ref && !form.ModalFinished()) {
            QEventLoop loop;
            // The form's wake exits the nested loop, and ModalFinished is then checked again; a
            // wake with the modal state unfinished starts a fresh loop.
            form.SetModalWake([&loop] { loop.exit(); });
            loop.exec();
            // The wake refers to a loop that is about to go out of scope, so it is cleared, but
            // only while the form still exists.
            if (ref) form.SetModalWake(nullptr);
        }
    }
};

}  // namespace

TDialogService& RealDialogService()
{
    static TQtDialogService service;
    return service;
}
