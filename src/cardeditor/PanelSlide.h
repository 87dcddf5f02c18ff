#pragma once

// The OK/Cancel panel's movement, in twips: it rests low (only a strip shows), rises in steps
// of 40 when the mouse moves over it, and slides down again once the mouse has stayed still for
// a second. The window drives it with two timers and moves the panel to top().
class PanelSlide {
public:
    static constexpr int downTop = 8630;
    static constexpr int raisedLimit = 8240; // at or above this the panel counts as raised
    static constexpr int step = 40;
    static constexpr int tickMs = 20;
    static constexpr int stillMs = 1000;

    enum class Timer { None, Rise, Check };

    int top() const { return m_top; }
    bool raised() const { return m_raised; }
    // Which timer runs, and the check timer's interval.
    Timer running() const { return m_running; }
    int checkInterval() const { return m_checkInterval; }

    // The window opens with the panel down; the timers keep what they did.
    void putDown() { m_top = downTop; }
    // The mouse moved over the panel or one of its buttons (x + y, twips).
    void mouseMoved(int mouseSum);
    // Raises the panel at once (the keyboard reached OK or Cancel).
    void raiseNow();
    void riseTick();
    // `held`: the keyboard focus is on the panel, which then stays up.
    void checkTick(bool held = false);

private:
    int m_top = downTop;
    bool m_raised = false;
    int m_mouseSum = 0;
    int m_lastMouseSum = 0;
    Timer m_running = Timer::None;
    int m_checkInterval = stillMs;
};
