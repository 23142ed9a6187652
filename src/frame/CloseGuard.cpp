#include "frame/CloseGuard.h"

#include "codeplug/ProgramDoc.h"

namespace closeguard {

bool mayClose(const QList<CProgramDoc*>& documents, const AskFn& ask, const SaveFn& save)
{
    for (CProgramDoc* document : documents) {
        if (!document || !document->isModified())
            continue;
        switch (ask(document)) {
        case Answer::Cancel:
            return false;
        case Answer::Save:
            if (!save || !save(document))
                return false;
            break;
        case Answer::Discard:
            break;
        }
    }
    return true;
}

} // namespace closeguard
