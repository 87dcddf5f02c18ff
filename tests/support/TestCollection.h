#pragma once

#include "data/Database.h"
#include "support/TestProgramDir.h"

#include <memory>

// A fresh collection opened directly, without the program around it.
class TestCollection {
public:
    explicit TestCollection(const TestProgramDir::Options& options = {})
        : m_dir(options),
          m_db(std::make_unique<Database>(m_dir.databasePath(), Database::Mode::ReadWrite)) {}

    Database& db() { return *m_db; }
    TestProgramDir& dir() { return m_dir; }

private:
    TestProgramDir m_dir;
    std::unique_ptr<Database> m_db;
};
