#pragma once

#include <QString>

// One card set as the set editor shows and stores it.
struct CardSetRecord {
    QString name;
    QString releaseDate = QStringLiteral("01/01/9999"); // "MM/DD/YYYY"
    int numberOfCards = 0;
    int numberNeeded = 0;
    QString borderType1 = QStringLiteral("N/A");
    double borderValue1 = 0.0; // value of a complete set in border type 1
    QString borderType2 = QStringLiteral("N/A");
    double borderValue2 = 0.0;
    int releaseOption = 0; // 0 "Deck/Pack", 1 "Pack", 2 "Special Set", 3 "Other"
    QString notes;

    bool operator==(const CardSetRecord&) const = default;
};
