#pragma once
#include <cstddef>
#include <string>

// Where a table added to an existing page starts its numbers, so that its style classes
// restyle no earlier table and its pictures replace no earlier picture. The numbers are
// wide: a page may name any class or picture number, and the table counts on past it.
struct THtmlNumbering {
    long long FirstStyle = 0;
    long long FirstPicture = 1;
};

// The numbers a page names, gathered from the pieces of its text that were read, so that a
// large page is never read whole.
class THtmlNumberingScan {
public:
    // A piece of the page's text; pieces may overlap.
    void Add(const std::string& Text);
    // The page, of PageBytes bytes, was read only in pieces: style classes that the rest
    // defines count too, unseen.
    void AddUnread(size_t PageBytes);
    // The numbers after every style class and picture the pieces named and every picture
    // file "imgN.jpg" that ImagesFolder holds.
    THtmlNumbering After(const std::string& ImagesFolder) const;

private:
    long long FLastStyle = -1;
    long long FLastPicture = -1;
};
