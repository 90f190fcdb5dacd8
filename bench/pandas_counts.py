#!/usr/bin/python3
"""Reads the draw section of a generated 6/49 history with pandas read_csv and
makes the same counts as the minimal parse of database_load_bench: per position
appearances of each number, the draw each number was last seen in, and the
dates as day numbers.

Driven by database_load_bench: prints "ready", then for every path read from
stdin prints "<milliseconds> <draws>" (import and start-up are not timed).
Prints "nopandas" and exits 3 when pandas is missing.
"""
import sys
import time

try:
    import numpy as np
    import pandas as pd
except ImportError:
    print("nopandas", flush=True)
    sys.exit(3)


def header_lines(path):
    with open(path, "rb") as f:
        for i, line in enumerate(f):
            if line.strip() == b"[Draw Start]":
                return i + 1
    return None


def counts(path):
    skip = header_lines(path)
    balls = ["b1", "b2", "b3", "b4", "b5", "b6", "bb"]
    frame = pd.read_csv(path, sep=" ", header=None, skiprows=skip, encoding="latin-1",
                        names=balls + ["date", "day"], dtype={b: np.int8 for b in balls})
    grid = frame[balls].to_numpy()
    seen = [np.bincount(grid[:, k], minlength=64) for k in range(7)]
    rows = np.repeat(np.arange(len(grid)), 7)
    last = pd.Series(rows).groupby(grid.ravel()).max()
    days = pd.to_datetime(frame["date"], format="%d/%m/%y").to_numpy().astype("datetime64[D]").astype(np.int64)
    return len(frame), seen, last, int(days.sum())


def main():
    print("ready", flush=True)
    for line in sys.stdin:
        path = line.strip()
        if not path:
            continue
        t0 = time.perf_counter()
        draws, _, _, _ = counts(path)
        ms = (time.perf_counter() - t0) * 1000.0
        print(f"{ms:.3f} {draws}", flush=True)


if __name__ == "__main__":
    main()
