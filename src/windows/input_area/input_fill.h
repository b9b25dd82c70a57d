// While the program fills the input area (a stored beam shown, the area
// emptied or reset), the controls' change handlers mark nothing as edited.
// The fill is held by a guard for exactly as long as the program writes.
#pragma once

namespace zolk::ui {

class InputFill {
public:
    bool active() const { return depth_ > 0; }

    class Guard {
    public:
        explicit Guard(InputFill& fill) : fill_(fill) { ++fill_.depth_; }
        ~Guard() { --fill_.depth_; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        InputFill& fill_;
    };
    [[nodiscard]] Guard Hold() { return Guard(*this); }

private:
    int depth_ = 0;
};

}  // namespace zolk::ui
