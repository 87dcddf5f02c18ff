#pragma once

// Puts every message box, file dialog and modal window into test mode for the life of the
// object, so that no test ever blocks on one.
class GuiTestEnvironment {
public:
    GuiTestEnvironment();
    ~GuiTestEnvironment();
};
