#pragma once

#include <vector>

namespace kodrin {

// One entry of the main window's menu bar, in the order it is built.
struct Menueintrag {
    enum Art { Menue, Befehl, Trenner };
    Art art;
    const char *name;    // control name; empty for a separator
    const char *caption; // "&" marks the access key
    const char *eltern;  // the menu it sits in; empty on the bar itself
    const char *taste = "";
    bool startAus = false;
    bool haken = false;
};

const std::vector<Menueintrag> &menubaum();

} // namespace kodrin
