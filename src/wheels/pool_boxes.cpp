/*
 * Checks number boxes against the loaded game's pool, compares two box states, and builds the
 * notice shown when tickets no longer match the numbers.
 */
#include "wheels/pool_boxes.h"

namespace ixo {

int DropNumbersOutsidePool(NumberBoxes& boxes, int pool)
{
    int dropped = 0;
    for (NumberBox& b : boxes) {
        const QString text = b.text.trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        // Surrounding spaces are allowed, but text such as "0", "7a" or a number above pool
        // empties the box and is counted.
        const int n = text.toInt(&ok);
        if (ok && n >= 1 && n <= pool)
            continue;
        b.text.clear();
        ++dropped;
    }
    return dropped;
}

bool BoxNumbersDiffer(const NumberBoxes& a, const NumberBoxes& b, int count)
{
    for (int i = 0; i < count && i < kNumberBoxCount; ++i)
        if (a[size_t(i)].text.trimmed() != b[size_t(i)].text.trimmed())
            return true;
    return false;
}

QList<WheelRun> TicketsOutdatedRuns()
{
    WheelRun run;
    run.text = QStringLiteral("\r\nThe draws have changed and so have the numbers: press Generate for tickets of the numbers shown.");
    run.red = 200;
    run.bold = 1;
    run.indent = 100;
    return {run};
}

} // namespace ixo
