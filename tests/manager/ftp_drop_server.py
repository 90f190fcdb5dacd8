"""FTP server for tests that misbehaves: files whose names start with "drop"
announce their full size but the data connection closes after 4,096 bytes;
files whose names start with "short" announce 100 bytes fewer than they send.
With a fifth argument "slow", every file trickles out 1,024 bytes at a time;
with "plain", it serves as pyftpdlib does as shipped. PORT 0 takes a free port;
the port in use is printed first, as "ixo-ftp-port N".

usage: ftp_drop_server.py FOLDER PORT USER PASSWORD [slow|plain]
"""
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class Cut:
    def __init__(self, f, limit):
        self._f, self._left = f, limit
        self.name, self.closed = f.name, False

    def read(self, n=-1):
        if self._left <= 0:
            return b""
        data = self._f.read(min(n if n >= 0 else self._left, self._left))
        self._left -= len(data)
        return data

    def close(self):
        self.closed = True
        self._f.close()

    def __getattr__(self, name):
        return getattr(self._f, name)


class Slow:
    def __init__(self, f):
        self._f = f
        self.name, self.closed = f.name, False

    def read(self, n=-1):
        time.sleep(0.25)
        return self._f.read(1024)

    def close(self):
        self.closed = True
        self._f.close()

    def __getattr__(self, name):
        return getattr(self._f, name)


MODE = sys.argv[5] if len(sys.argv) > 5 else ""
SLOW = MODE == "slow"


class DroppingFS(AbstractedFS):
    def open(self, filename, mode):
        f = super().open(filename, mode)
        if "r" in mode and SLOW:
            return Slow(f)
        if "r" in mode and self.ftp2fs(filename).split("/")[-1].startswith("drop"):
            return Cut(f, 4096)
        return f


class Handler(FTPHandler):
    def ftp_SIZE(self, path):
        if os.path.basename(path).startswith("short") and os.path.isfile(path):
            self.respond("213 %s" % max(0, os.path.getsize(path) - 100))
            return
        return FTPHandler.ftp_SIZE(self, path)


def main():
    folder, port, user, password = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    auth = DummyAuthorizer()
    auth.add_user(user, password, folder, perm="elr")
    if MODE == "plain":
        handler = FTPHandler
    else:
        handler = Handler
        handler.abstracted_fs = DroppingFS
        handler.use_sendfile = False
    handler.authorizer = auth
    server = FTPServer(("127.0.0.1", port), handler)
    print("ixo-ftp-port %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
