#pragma once
#include <array>
#include <string_view>

#include "runtime/display/Clip.h"

class LetterTile;

// A page of the letter selection: a passive holder of the tiles of four letters in
// alphabetical order (Y and Z alone on the seventh). Its origin is the middle of the page.
class SelectionPage : public rt::Clip {
public:
    static constexpr int kPages = 7;
    // The selection code of each page: the value of the root's CURRENT_SELECTION while it shows.
    static constexpr std::array<std::string_view, kPages> kCodes = {"abcd", "efgh", "ijkl", "mnop",
                                                                    "qrst", "uvwx", "yz"};
    // Place of a page (0..6) by its code, -1 for any other text.
    static int indexOf(std::string_view code);
    // The page (0..6) that holds a letter (0..25).
    static int pageOfLetter(int letter) { return letter / 4; }

    int index() const { return index_; }
    std::string_view code() const { return kCodes[static_cast<std::size_t>(index_)]; }
    int firstLetter() const { return index_ * 4; }
    int letterCount() const { return index_ == kPages - 1 ? 2 : 4; }
    // The tile of a letter (0..25) when this page holds it (the fields aMC .. zMC), else null.
    LetterTile* tile(int letter) const;

protected:
    explicit SelectionPage(int index);

private:
    int index_;
    std::array<LetterTile*, 4> tiles_{};
};

class Selection1 : public SelectionPage {
public:
    Selection1() : SelectionPage(0) {}
};
class Selection2 : public SelectionPage {
public:
    Selection2() : SelectionPage(1) {}
};
class Selection3 : public SelectionPage {
public:
    Selection3() : SelectionPage(2) {}
};
class Selection4 : public SelectionPage {
public:
    Selection4() : SelectionPage(3) {}
};
class Selection5 : public SelectionPage {
public:
    Selection5() : SelectionPage(4) {}
};
class Selection6 : public SelectionPage {
public:
    Selection6() : SelectionPage(5) {}
};
class Selection7 : public SelectionPage {
public:
    Selection7() : SelectionPage(6) {}
};
