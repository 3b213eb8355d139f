"""A desktop that nothing outside can see: its own network, processes, display, session bus and home folder."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from Screen import Screen

SYSTEM_PATH = "/usr/sbin:/usr/bin:/sbin:/bin"
X_SOCKETS = Path("/tmp/.X11-unix")
LOCALES = Path("/usr/lib/locale")
PATIENCE_SECONDS = 60


def enter_namespaces():
    """Starts this script again in private namespaces, unless it is in them. Whatever it starts there ends with it."""
    if os.environ.get("ONDAVEL_PRIVATE_NAMESPACES"):
        return
    become_root = ["--map-root-user"] if os.geteuid() != 0 else []
    command = ["unshare", *become_root, "--mount", "--net", "--pid", "--mount-proc", "--kill-child"]
    environment = {"ONDAVEL_PRIVATE_NAMESPACES": "1", "PATH": SYSTEM_PATH, "LANG": "C.UTF-8"}
    os.execvpe(command[0], [*command, sys.executable, "-B", *sys.argv], environment)


def wait_for(what, condition, interval=0.02):
    """Returns the first true value of the condition."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        time.sleep(interval)
    return value


class Program(subprocess.Popen):
    """A process whose output is kept."""

    def __init__(self, command, environment, folder):
        descriptor, self._log = tempfile.mkstemp(dir=folder)
        with open(descriptor) as log:
            super().__init__(command, env=environment, cwd="/", stdin=subprocess.DEVNULL, stdout=log, stderr=log)

    def output(self):
        return Path(self._log).read_text()

    def wait_for_line(self, line):
        wait_for(f"the line {line}", lambda: line in self.output().splitlines())

    def outcome(self):
        """Waits for the end, and returns the exit status and the output."""
        return self.wait(PATIENCE_SECONDS), self.output()


class PrivateDesktop:
    """For use in a with statement, after enter_namespaces()."""

    def __enter__(self):
        assert os.getpid() == 1, "not in private namespaces"
        self._temporary = tempfile.TemporaryDirectory(prefix="ondavel-")
        self.folder = Path(self._temporary.name)
        self.home = self.folder / "home"
        runtime = self.folder / "runtime"
        self.home.mkdir()
        runtime.mkdir(mode=0o700)
        self._environment = {"PATH": SYSTEM_PATH, "LANG": "C.UTF-8", "XDG_RUNTIME_DIR": runtime}
        self._programs = []

        # The print dialog would otherwise ask the machine's services for printers, and complain where there are none.
        (self.folder / "gtk-4.0").mkdir()
        (self.folder / "gtk-4.0/settings.ini").write_text("[Settings]\ngtk-print-backends=file\n")
        self._environment["XDG_CONFIG_DIRS"] = f"{self.folder}:/etc/xdg"

        self.run("ip", "link", "set", "lo", "up")
        # The resolver answers nothing on a machine whose only address is 127.0.0.1.
        self.run("ip", "address", "add", "127.0.0.2/8", "dev", "lo")

        if not X_SOCKETS.exists():
            X_SOCKETS.mkdir(exist_ok=True)
            X_SOCKETS.chmod(0o1777)
        # Every desktop is display 0, so their sockets and compiled key maps would collide. And Xvfb cannot use a GPU,
        # so programs here must not find one.
        for folder in filter(os.path.exists, [X_SOCKETS, "/var/lib/xkb", "/dev/dri"]):
            self.run("mount", "--types", "tmpfs", "private", folder)
        display = self._start_service("Xvfb", "-displayfd", "1", "-noreset", "-nocursor",
                                      "-screen", "0", "1280x1024x24", "-fbdir", self.folder)
        self._environment["DISPLAY"] = f":{display}"
        self.screen = Screen(self.folder / "Xvfb_screen0")
        self._environment["DBUS_SESSION_BUS_ADDRESS"] = self._start_service(
            "dbus-daemon", "--session", "--print-address", f"--address=unix:path={self.folder}/bus")
        self._start_service("openbox", "--startup", "echo ready")
        return self

    def __exit__(self, *error):
        os.kill(-1, signal.SIGKILL)  # Every process of the namespace but this one.
        for program in self._programs:
            program.wait()
            # It would be lost with the folder, and is often the only clue to a failure.
            if isinstance(program, Program) and (output := program.output()):
                print(f"{program.args[0]} printed:\n{output}", file=sys.stderr)
        self._temporary.cleanup()

    def run(self, *command):
        """Runs a tool to its end and returns what it printed."""
        return subprocess.check_output(command, env=self._environment, text=True, timeout=PATIENCE_SECONDS).strip()

    def start(self, *command, **variables):
        """Starts a program as the desktop's user would. A variable given as None is removed."""
        environment = self._environment | {"HOME": self.home, "STARTED_BY_USER": "1"} | variables
        program = Program(command, {name: value for name, value in environment.items() if value is not None},
                          self.folder)
        self._programs.append(program)
        return program

    def replace_file(self, path, content):
        """Changes a system file, as far as this desktop can tell."""
        replacement = self.folder / Path(path).name
        replacement.write_text(content)
        self.run("mount", "--bind", replacement, path)

    def add_locale(self, name):
        """Installs C.UTF-8 under another name as well, as far as this desktop can tell."""
        locales = self.folder / "locales"
        for copy in "C.utf8", name:
            shutil.copytree(LOCALES / "C.utf8", locales / copy)
        self.run("mount", "--bind", locales, LOCALES)

    def processes(self):
        """The live processes that came of start(), as a dictionary from process id to name."""
        found = {}
        for folder in Path("/proc").glob("[0-9]*"):
            try:
                if b"STARTED_BY_USER=1" in (folder / "environ").read_bytes().split(b"\0"):
                    found[int(folder.name)] = (folder / "comm").read_text().strip()
            except (FileNotFoundError, ProcessLookupError, PermissionError):
                pass  # It has just ended.
        return found

    def bus_names(self):
        """The names on the session bus, in one text."""
        return self.run("gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/",
                        "--method", "org.freedesktop.DBus.ListNames")

    def windows(self):
        """The titles of the windows, as a dictionary by window id."""
        # wmctrl fails if a window goes while it is listing, and until the window manager has published its list.
        def listing():
            result = subprocess.run(["wmctrl", "-l"], env=self._environment, text=True, capture_output=True)
            return result if result.returncode == 0 else None

        rows = [line.split(maxsplit=3) for line in wait_for("the list of windows", listing).stdout.splitlines()]
        return {str(int(row[0], 16)): row[-1] for row in rows}

    def only_window(self):
        (window,) = wait_for("a window", self.windows)
        return window

    def active_window(self):
        """None while no window has the keyboard."""
        window = self.run("xprop", "-root", "_NET_ACTIVE_WINDOW").split()[-1]
        return str(int(window, 16)) if window.startswith("0x") and window != "0x0" else None

    def area(self, window):
        """The left, top, width and height of the window's inside."""
        fields = dict(line.strip().partition(":")[::2] for line in self.run("xwininfo", "-id", window).splitlines())
        names = "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"
        return tuple(int(fields[name]) for name in names)

    def screenshot(self, window):
        """A PNG of the window with its frame."""
        left, top, width, height = self.area(window)
        extents = self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2]
        before, after, above, below = map(int, extents.split(","))
        return self.screen.png(left - before, top - above, before + width + after, above + height + below)

    def wait_until_filled(self, colour):
        """Waits until the only window has this colour in all its corners, and returns the window."""
        window = self.only_window()
        wait_for(f"{colour} in every corner", lambda: self.screen.corner_colours(*self.area(window)) == {colour})
        return window

    def _start_service(self, *command):
        """Returns the line that the service prints when it is ready."""
        with open(self.folder / f"{command[0]}.log", "w+") as errors:
            service = subprocess.Popen(command, env=self._environment | {"HOME": self.folder}, text=True,
                                       stdout=subprocess.PIPE, stderr=errors)
            self._programs.append(service)
            with service.stdout:
                line = service.stdout.readline().strip()
            if not line:
                raise RuntimeError(f"{command[0]} did not start: {Path(errors.name).read_text()}")
        return line
