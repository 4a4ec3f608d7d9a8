/*
 * Keeps the combo items in the grid's combo editor's own item strings, with a vector of objects
 * beside them, index for index. Every call goes through Items(), so the list is exactly what the
 * editor holds. When items reach the editor some other way, the object vector no longer matches:
 * Add resets it to empty slots, and Objects gives none.
 */
#include "grid/control/editors/ComboItemList.h"

#include "grid/control/ExtStringGrid.h"
#include "grid/control/editors/GridCombo.h"

TItemStrings& TComboItemList::Items() const { return *FGrid.EditCombo()->Items(); }

void TComboItemList::Clear()
{
    Items().Clear();
    FObjects.clear();
}

void TComboItemList::Add(const std::string& S, TObject* AObject)
{
    // Objects line up with the items only while every item came through here.
    if (static_cast<int>(FObjects.size()) != Count()) FObjects.assign(Count(), nullptr);
    // The object goes in at the index Add returns, which keeps it beside its item wherever the
    // list places that item.
    const int index = Items().Add(S);
    FObjects.insert(FObjects.begin() + index, AObject);
}

bool TComboItemList::Remove(const std::string& S)
{
    const int index = IndexOf(S);
    if (index < 0) return false;
    Items().Delete(index);
    if (index < static_cast<int>(FObjects.size())) FObjects.erase(FObjects.begin() + index);
    return true;
}

int TComboItemList::IndexOf(const std::string& S) const { return Items().IndexOf(S); }

int TComboItemList::Count() const { return Items().Count(); }

std::string TComboItemList::Strings(int Index) const { return Items().Strings(Index); }

TObject* TComboItemList::Objects(int Index) const
{
    // Strings is called only for its index check, so that an Index outside the list raises the
    // list's error before FObjects is read.
    static_cast<void>(Strings(Index));
    return static_cast<int>(FObjects.size()) == Count() ? FObjects[Index] : nullptr;
}
