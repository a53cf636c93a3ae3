#include "root/RootStatics.h"

RootStatics GameStatics::S;

int letterIndex(std::string_view code) {
    if (code.size() != 3 || code[0] < 'a' || code[0] > 'z' || code[1] != code[0] || code[2] != code[0]) return -1;
    return code[0] - 'a';
}

std::string letterCode(int index) {
    if (index < 0 || index > 25) return {};
    return std::string(3, char('a' + index));
}
