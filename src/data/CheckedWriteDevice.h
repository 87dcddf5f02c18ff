#pragma once

#include <QIODevice>
#include <QString>

// Passes writes on to another device and remembers the first one that fell short. A file
// device reports a write cut short by a full disk or a size limit only as a smaller count,
// which writers such as the PDF engine never look at.
class CheckedWriteDevice : public QIODevice {
public:
    explicit CheckedWriteDevice(QIODevice& target);

    bool failed() const { return !m_problem.isEmpty(); }
    const QString& problem() const { return m_problem; }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& m_target;
    QString m_problem;
    qint64 m_written = 0;
};
