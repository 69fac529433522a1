#pragma once

#include "rahmen/dialogzeile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A test's name for a row of the dialog table: its form, letters and digits only.
inline std::string zeilenname(const ::testing::TestParamInfo<const tarsk::Dialogzeile *> &info) {
    std::string name(info.param->form);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
