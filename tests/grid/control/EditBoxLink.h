/*
 * Wraps one edit box that is built on the first CreateEditor, reused and reparented on later
 * calls, and sends its key-downs to the link's EditKeyDown. The counters record how often the grid
 * asked to create and destroy the editor.
 */
#pragma once
#include "grid/control/editors/EditLink.h"
#include "platform/ui/StdCtrls.h"

// A custom editor that wraps a plain edit box and hands its keys to the link.
class TEditBoxLink : public TEditLink {
public:
    using TEditLink::TEditLink;
    TWinControl* GetEditControl() override { return FEdit; }
    void CreateEditor(TWinControl* AParent) override
    {
        ++created;
        // Only the first call builds the box, so a reopened editor keeps its handler.
        if (!FEdit) {
            FEdit = new TEdit(this);
            FEdit->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
                EditKeyDown(Sender, Key, Shift);
            };
        }
        FEdit->SetParent(AParent);
    }
    // Only counts; the box stays for reuse.
    void DestroyEditor() override { ++destroyed; }
    std::string GetEditorValue() override { return FEdit->Text(); }
    void SetEditorValue(const std::string& s) override { FEdit->SetText(s); }
    TEdit* Edit() const { return FEdit; }

    int created = 0;
    int destroyed = 0;

private:
    TEdit* FEdit = nullptr;
};
