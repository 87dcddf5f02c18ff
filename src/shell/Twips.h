#pragma once

// Window and control measures are given in twips (1/1440 inch); the screen works in pixels.
class Twips {
public:
    static int toPixels(int twips);
    static int toPixels(int twips, double dotsPerInch);
};
