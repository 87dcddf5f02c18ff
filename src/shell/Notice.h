#pragma once

#include <QString>

// A message for the user, produced by code that has no windows of its own.
struct Notice {
    enum class Icon { None, Exclamation };

    QString title;
    QString text;
    Icon icon = Icon::None;
};
