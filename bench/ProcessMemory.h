#pragma once

// The benchmark process's own memory, read from /proc.
class ProcessMemory {
public:
    // Peak resident memory in MB (VmHWM); 0 where /proc is not there.
    static double peakMegabytes();
    // Starts a new peak from the present resident memory, so that a run is measured on its own.
    static void resetPeak();
};
