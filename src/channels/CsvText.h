#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Comma-separated text: UTF-8 with or without a byte-order mark, CRLF or
// LF line ends, fields in double quotes (a quote inside written twice, line
// breaks allowed inside quotes).
namespace csvtext {

struct Record {
    int line = 0; // line number (from 1) where the record starts
    QStringList fields;
};

struct Parsed {
    std::vector<Record> records; // blank lines are left out
    bool ok = true;
    int errorLine = 0;           // a quoted field left open, or bytes that are not UTF-8
};

Parsed parse(const QByteArray& bytes);

// One record as a line (without its line end), quoting where needed.
QString formatRecord(const QStringList& fields);

} // namespace csvtext
