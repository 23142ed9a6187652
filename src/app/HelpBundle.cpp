/*
 * Finds the help pages in a language folder beside the program and turns context ids into local
 * file URLs. The constructor only fixes the folder. On the first request index() reads and parses
 * the index file, and it remembers both that it tried and what it found, so a missing or
 * unparsable file is not looked for again. contentsUrl() and topicUrl() both go through index()
 * and pageUrl(), which moves an optional "#part" from the page name into the URL fragment.
 */
#include "app/HelpBundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

HelpBundle::HelpBundle(const QString& programDir, bool chinese)
    : folder_(QDir(programDir).filePath(folderName(chinese)))
{
}

QString HelpBundle::folderName(bool chinese)
{
    return chinese ? QStringLiteral("chHelp") : QStringLiteral("enHelp");
}

std::optional<HelpBundle::Index> HelpBundle::parseIndex(const QByteArray& text)
{
    Index index;
    for (const QByteArray& rawLine : text.split('\n')) {
        // A comment starts with '#' at the start of a field; inside a page
        // name it names a part of the page.
        QByteArray line = rawLine.simplified();
        if (line.startsWith('#'))
            continue;
        // Only " #" after a field ends the line, so "page.html#part" keeps its part, while "12
        // a.html #old" is cut to "12 a.html".
        if (const qsizetype comment = line.indexOf(" #"); comment >= 0)
            line.truncate(comment);
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A line with one field or more than two fields, including an empty line, is skipped
        // without a word.
        if (fields.size() != 2)
            continue;
        const QString page = QString::fromUtf8(fields[1]);
        if (fields[0] == "contents") {
            index.contentsPage = page;
            continue;
        }
        bool ok = false;
        const int id = fields[0].toInt(&ok);
        // When an id appears twice, the later line replaces the earlier page; a first field that
        // is neither numeric nor "contents" is ignored.
        if (ok)
            index.pages.insert(id, page);
    }
    if (index.contentsPage.isEmpty())
        return std::nullopt;
    return index;
}

const HelpBundle::Index* HelpBundle::index()
{
    if (!searched_) {
        searched_ = true;
        QFile file(QDir(folder_).filePath(IndexFileName));
        if (file.open(QIODevice::ReadOnly))
            index_ = parseIndex(file.readAll());
    }
    return index_ ? &*index_ : nullptr;
}

// "page.html#part" names a part of a page.
QUrl HelpBundle::pageUrl(const QString& page) const
{
    // Without '#', indexOf gives -1 and left(-1) returns the whole name, so no fragment is set.
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(folder_).filePath(page.left(hash)));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return url;
}

QUrl HelpBundle::contentsUrl()
{
    const Index* found = index();
    return found ? pageUrl(found->contentsPage) : QUrl();
}

QUrl HelpBundle::topicUrl(int contextId)
{
    const Index* found = index();
    if (!found)
        return {};
    return pageUrl(found->pages.value(contextId, found->contentsPage));
}
