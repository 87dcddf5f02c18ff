/*
 * State of the sliding OK/Cancel panel. mouseMoved starts the Rise timer. Each riseTick lifts top
 * by step until it is at or above raisedLimit, then hands over to the Check timer at stillMs.
 * checkTick lowers the panel by step every tickMs once the mouse sum stops changing, and stops all
 * timers at downTop. After each call the window reads running() and checkInterval() to start or
 * stop its timers.
 */
#include "cardeditor/PanelSlide.h"

void PanelSlide::mouseMoved(int mouseSum) {
    // While it slides down a movement only holds it; it rises again once fully down.
    if (!m_raised && m_running != Timer::Check)
        m_running = Timer::Rise;
    m_mouseSum = mouseSum;
}

void PanelSlide::raiseNow() {
    // 8630 − 10 × 40 = 8230, the same top that ten rise ticks reach, which is already past
    // raisedLimit (8240).
    m_top = downTop - 10 * step;
    m_raised = true;
    m_checkInterval = stillMs;
    m_running = Timer::Check;
}

void PanelSlide::riseTick() {
    // Worked: starting at 8630, the tenth tick leaves top at 8230, and the eleventh tick, seeing
    // it at or above 8240, switches to Check. That is eleven ticks of 20 ms.
    if (m_top <= raisedLimit) {
        m_raised = true;
        m_checkInterval = stillMs;
        m_running = Timer::Check;
        return;
    }
    m_top -= step;
}

void PanelSlide::checkTick(bool held) {
    // While the focus is on a button and the panel is up, the tick changes nothing, not even the
    // recorded mouse sum.
    if (held && m_raised && m_top <= raisedLimit)
        return;
    // A sum that differs from the last check means the mouse moved: this tick only records it, and
    // the panel waits another interval.
    if (m_mouseSum != m_lastMouseSum) {
        m_lastMouseSum = m_mouseSum;
        return;
    }
    // Only from the first step down does the interval drop to tickMs, so the descent starts after
    // a full stillMs of stillness and then moves every 20 ms.
    m_checkInterval = tickMs;
    m_top += step;
    if (m_top >= downTop) {
        m_raised = false;
        m_running = Timer::None;
    }
}
