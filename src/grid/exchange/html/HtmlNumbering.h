#pragma once
#include <string>

// Where a table added to an existing page starts its numbers, so that its style classes
// restyle no earlier table and its pictures replace no earlier picture.
struct THtmlNumbering {
    int FirstStyle = 0;
    int FirstPicture = 1;
};

// The numbers a page names, gathered from its text a piece at a time, so that a large page
// is never held whole.
class THtmlNumberingScan {
public:
    // A piece of the page's text; pieces may overlap.
    void Add(const std::string& Text);
    // The numbers after every style class and picture the pieces named and every picture
    // file "imgN.jpg" that ImagesFolder holds.
    THtmlNumbering After(const std::string& ImagesFolder) const;

private:
    int FLastStyle = -1;
    int FLastPicture = -1;
};
