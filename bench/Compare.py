"""Starts Ondavel and the bare window in turns, and compares their start-up time and memory.

usage: Compare.py FOLDER_OF_PROGRAMS HOME_URL
"""

import re
import sys
import time
from pathlib import Path
from statistics import median

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/end_to_end"))
from PrivateDesktop import PrivateDesktop, enter_namespaces, wait_for
from SampleSite import BACKGROUND, SampleSite

ROUNDS = 21
SETTLING_SECONDS = 1


def proportional_set_size(pid):
    return int(re.search(r"^Pss: +(\d+) kB", Path(f"/proc/{pid}/smaps_rollup").read_text(), re.MULTILINE)[1])


def measure(desktop, command):
    """Returns the seconds until the site's pixels are on the screen, and the MiB of the process tree once settled."""
    def site_is_on_screen():
        # Windows open centred, and the sample page has nothing but its background this far down.
        return desktop.screen.colour(desktop.screen.width // 2, desktop.screen.height // 2 + 300) == BACKGROUND

    start = time.perf_counter()
    program = desktop.start(*command)
    wait_for("the first frame", site_is_on_screen, interval=0.001)
    seconds = time.perf_counter() - start

    time.sleep(SETTLING_SECONDS)
    mebibytes = sum(map(proportional_set_size, desktop.processes())) / 1024

    program.terminate()
    wait_for("the program to go", lambda: not desktop.processes() and not site_is_on_screen())
    return seconds, mebibytes


def main(folder, home_url):
    commands = {"Ondavel": [folder / "Ondavel"], "Bare window": [folder / "BareWindow", home_url]}
    samples = {name: [] for name in commands}
    with PrivateDesktop() as desktop, SampleSite(desktop, home_url):
        for command in commands.values():
            measure(desktop, command)  # Fills the caches and starts the desktop's services.
        for _ in range(ROUNDS):
            for name, command in commands.items():
                samples[name].append(measure(desktop, command))

    medians = {name: [median(column) for column in zip(*rows)] for name, rows in samples.items()}
    print(f"{f'Median of {ROUNDS}':<14}{'first frame':>12}{'memory (PSS)':>16}")
    for name, (seconds, mebibytes) in medians.items():
        print(f"{name:<14}{seconds:>10.3f} s{mebibytes:>12.1f} MiB")
    time_ratio, memory_ratio = (ours / bare for ours, bare in zip(*medians.values()))
    print(f"{'Ratio':<14}{time_ratio:>10.3f}{memory_ratio:>14.3f}")


if __name__ == "__main__":
    enter_namespaces()
    main(Path(sys.argv[1]).resolve(), sys.argv[2])
