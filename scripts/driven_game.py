"""A running pellow-drive (see docs/driver.md), for the scripts in this folder."""
import contextlib
import json
import sqlite3
import subprocess

DATABASE = "pellow_db.sqlite"


class Failure(Exception):
    """The game did not do what a check asked of it."""


class GameEnded(Failure):
    """The process is gone."""


def require(condition, message):
    if not condition:
        raise Failure(message)


def query(file, sql):
    with contextlib.closing(sqlite3.connect(f"{file.resolve().as_uri()}?mode=ro", uri=True)) as database:
        return database.execute(sql).fetchall()


class DrivenGame:
    """Leaving a `with` block quits the game as a closed window does."""

    def __init__(self, build, data_dir, *options):
        command = [build / "bin/pellow-drive", "--data-dir", data_dir, *options]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure:
            self.process.kill()
        self.process.communicate()

    def run(self, *commands):
        """Gives the last command's answer."""
        for command in commands:
            with contextlib.suppress(BrokenPipeError):
                self.process.stdin.write(f"{command}\n".encode())
            line = self.process.stdout.readline()
            if not line.endswith(b"\n"):
                raise GameEnded(f"the game ended with status {self.process.wait()} during '{command}'")
            answer = json.loads(line)
            require(answer["ok"], f"{command}: {answer.get('error')}")
        return answer
