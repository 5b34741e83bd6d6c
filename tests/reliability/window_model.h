#pragma once

#include <string>
#include <vector>

namespace reliability {

// A small reference model of which windows are open, written from the close
// rules, the switch lists, the QueryUnload handlers and the exit command
// alone. It knows nothing of controls or time; the random walks compare the
// real program's open-window list and load/unload events with it.
class WindowModel {
public:
    WindowModel();  // the program just started: the Large clock alone

    // What the user did, as the model understands it. Anything it does not
    // know (a toggle, a notice, a tick) changes no window.
    void clickMenu(const std::string& window, const std::string& entry);
    void clickControl(const std::string& window, const std::string& control);
    void doubleClickControl(const std::string& window, const std::string& control);
    void closeBox(const std::string& window);

    const std::vector<std::string>& open() const { return open_; }
    bool ended() const { return ended_; }
    // "load NAME" / "unload NAME" since the last call.
    std::vector<std::string> takeEvents();

    // Whether a menu entry is one of the model's face switches.
    static bool isSwitch(const std::string& window, const std::string& entry);

private:
    template <class F>
    void event(F&& action);
    void show(const std::string& window);
    void close(const std::string& window);
    void runSwitch(const std::string& window, const std::string& entry);
    void queryUnload(const std::string& window);
    void exitCommand();
    bool isOpen(const std::string& window) const;

    std::vector<std::string> open_;
    std::vector<std::string> closing_;
    std::vector<std::string> events_;
    bool ended_ = false;
};

}  // namespace reliability
