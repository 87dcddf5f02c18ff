#pragma once

// Keeps the C library from handing freed memory back to the system while a report is written.
// Every page frees and grows again the same few megabytes (its content, compression buffers);
// returning them at each page and faulting them in again costs about a quarter of the writing
// time. While a scope lives, the heap keeps what it has; when the outermost scope ends, the
// library's default thresholds are set again and what is free is returned at once.
class ReportHeapScope {
public:
    ReportHeapScope();
    ~ReportHeapScope();
    ReportHeapScope(const ReportHeapScope&) = delete;
    ReportHeapScope& operator=(const ReportHeapScope&) = delete;
};
