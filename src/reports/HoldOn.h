#pragma once

// Lets pending window events (repaints) run while a report is prepared. There is nothing to
// wait for: the report reads through the same connection that wrote its table, so what was
// written is there at once. User input is held back, so nothing can start a second report.
void HoldOn();
