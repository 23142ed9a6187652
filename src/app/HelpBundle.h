#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>

// The help pages beside the program: <programDir>/enHelp/ or chHelp/, each
// with an index file that maps context ids (command ids and control ids) to
// pages. The bundle is looked for on the first request only; when it is
// missing every later request gives an empty URL and nothing is shown.
class HelpBundle {
public:
    struct Index {
        QString contentsPage;
        QHash<int, QString> pages;
    };

    HelpBundle(const QString& programDir, bool chinese);

    static QString folderName(bool chinese);
    static constexpr const char* IndexFileName = "index.txt";

    // Lines "contents <page>" and "<context id> <page>", where a page may
    // name a part of itself ("page.html#part"); '#' at the start of a field
    // starts a comment. Empty when no contents page is named.
    static std::optional<Index> parseIndex(const QByteArray& text);

    // Empty when the bundle is missing. An id without a page of its own
    // gives the contents page.
    QUrl contentsUrl();
    QUrl topicUrl(int contextId);

private:
    const Index* index();
    QUrl pageUrl(const QString& page) const;

    QString folder_;
    bool searched_ = false;
    std::optional<Index> index_;
};
