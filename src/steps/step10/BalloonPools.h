#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The letters the balloons carry: for each letter code a fixed pool in which the target
// stands several times among a few other letters (a draw never removes a letter), and the
// thirteen colour labels of the balloon's colour clip.
namespace step10 {

inline constexpr std::array<std::string_view, 26> kLetterPools = {
    "abcdeaaa",    "abcdebbb",    "abcdeccc",    "abcdeddd",   "abcdeeee",   "abcdefff",   "agcgegagr",
    "hgchhxrhh",   "hgiioiaiv",   "jgjgjgaja",   "jgkzjkkjakk", "jlkljkllakl", "jmkmmkayamm", "jnnnckazavn",
    "ogozokooaoo", "ppkzpkplas",  "pqqzqkqlaq",  "rrkrprplr",  "spszpkssaa", "ptktpttoat", "uukzukulab",
    "pvvzvkpvav",  "pwkzwkwsaz",  "pxxxpkxlax",  "ypkzpkyyay", "ayzzpkpzaz",
};

inline constexpr int kColourCount = 13;

// The pool of a letter code "aaa" .. "zzz" as one-letter labels; empty for any other code.
std::vector<std::string> letterPool(std::string_view code);
// "color1" .. "color13", in order.
std::vector<std::string> colourLabels();

}  // namespace step10
