/*
 * Decides whether the main window may close by asking about each modified document in list order,
 * and supplies the question and button texts in the current language.
 */
#include "frame/CloseGuard.h"

#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"

namespace closeguard {

bool mayClose(const QList<CProgramDoc*>& documents, const AskFn& ask, const SaveFn& save)
{
    for (CProgramDoc* document : documents) {
        // Null and unmodified documents are skipped without asking.
        if (!document || !document->isModified())
            continue;
        switch (ask(document)) {
        case Answer::Cancel:
            // Cancel stops at once, so later documents are not asked about.
            return false;
        case Answer::Save:
            // A missing save callback or a failed save stops closing, just as Cancel does.
            if (!save || !save(document))
                return false;
            break;
        case Answer::Discard:
            break;
        }
    }
    return true;
}

QString question(const CProgramDoc* document)
{
    return programState().text("The data of \"%1\" has been changed.\nDo you want to save it?",
                               "“%1”的数据已修改。\n是否保存？").arg(document->displayName());
}

} // namespace closeguard

namespace closeguard::buttons {
QString save() { return programState().text("Save", "保存"); }
QString discard() { return programState().text("Don't Save", "不保存"); }
QString cancel() { return programState().text("Cancel", "取消"); }
} // namespace closeguard::buttons
