#pragma once
// The filter window's list of the draws that passed: one row per draw, its
// text made when the view asks for it.
#include <QAbstractListModel>

#include "filters/draw_filter.h"

namespace ixo {

class FilteredDrawsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // Lists the draws of a reload (the reload's data is shared, not copied).
    void SetReload(const FilteredReload& reload);
    // The order dates are shown in; the rows are drawn again when it changes.
    void SetShownOrder(const QString& order);
    const FilteredReload& Reload() const { return reload_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    FilteredReload reload_;
};

} // namespace ixo
