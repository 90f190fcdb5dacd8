#pragma once
// Item models of the draw list and the draw-range boxes. They hold no text per
// draw: a cell is formatted when a view asks for it, so the cost of a load does
// not grow with what the views could show.
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <memory>

#include "database/draw_columns.h"
#include "mainwindow/draw_list.h"

namespace ixo {

// The draws behind the list: a row count and the text of one cell (0..15,
// laid out as DrawRow).
class DrawListSource {
public:
    virtual ~DrawListSource() = default;
    virtual int RowCount() const = 0;
    virtual QString Cell(int row, int cell) const = 0;
};

// A source over loaded draws; it shares their data, so the list keeps showing
// this load whatever is loaded later.
std::shared_ptr<const DrawListSource> MakeColumnsSource(const DrawColumns& draws);

// Sixteen columns, one row per draw of the source, headers from DrawListColumns().
class DrawListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the draws (a model reset); nullptr empties the list.
    void SetSource(std::shared_ptr<const DrawListSource> source);
    void Clear() { SetSource(nullptr); }

    // Dates are read in `fileOrder` and shown in `shownOrder` ("" or the file's
    // own: as the file holds them). Cell and Row keep the file's text.
    void SetDateOrders(const QString& fileOrder, const QString& shownOrder);

    // 0-based row, cell 0..15; empty outside the list.
    QString Cell(int row, int cell) const;
    DrawRow Row(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const DrawListSource> source_;
    int rows_ = 0;
    QString fileOrder_;
    QString shownOrder_;   // empty while dates are shown as the file holds them  // fixed at SetSource: the views never see a count change without a reset
};

// Entries "1" .. count of a draw-range box, made when shown.
class DrawNumberListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void SetCount(int count);
    int Count() const { return count_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int count_ = 0;
};

} // namespace ixo
