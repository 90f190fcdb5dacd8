/*
 * Shows a FilteredReload as a flat list, one row per passing draw, each row's text built by
 * ListLine only when the view asks for it.
 */
#include "filters/filtered_draws_model.h"

namespace ixo {

void FilteredDrawsModel::SetReload(const FilteredReload& reload)
{
    beginResetModel();
    reload_ = reload;
    endResetModel();
}

void FilteredDrawsModel::SetShownOrder(const QString& order)
{
    if (order == reload_.shownOrder)
        return;
    reload_.shownOrder = order;
    // An empty list has no rows to repaint; otherwise every row is redrawn, as any date may now
    // read differently.
    if (!reload_.isEmpty())
        emit dataChanged(index(0), index(int(reload_.size()) - 1), {Qt::DisplayRole});
}

int FilteredDrawsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(reload_.size());
}

QVariant FilteredDrawsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= reload_.size())
        return QVariant();
    return reload_.ListLine(index.row());
}

} // namespace ixo
