// Times one derivation of the account's password hash at the iteration count new collections
// store (PasswordHash::defaultIterations), the fixed part of every sign-in.
//
//   password_bench [ROUNDS]        default: 9; prints the median and the spread of the rounds
#include "data/PasswordHash.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const QByteArray salt = PasswordHash::newSalt();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray key =
            PasswordHash::derive(QStringLiteral("pk7mw"), salt, PasswordHash::defaultIterations);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (key.size() != PasswordHash::keyLength)
            return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("PBKDF2-HMAC-SHA-256, %d iterations: median %.1f ms (%.1f to %.1f, %d rounds)\n",
                PasswordHash::defaultIterations, times[times.size() / 2], times.front(),
                times.back(), rounds);
    return 0;
}
