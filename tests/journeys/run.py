"""Runs one journey: `run.py PROGRAM OUTPUT-FOLDER JOURNEY.py`.

The journey's screenshots, the program's output and, when it fails, its last screenshot stay in
OUTPUT-FOLDER/<journey>/. Every process the journey started ends with it, whatever happens.
"""
import importlib.util
import signal
import sys
import time
import traceback
from pathlib import Path

# What one journey may take on an idle machine; a loaded one may take longer, up to ctest's time-out.
BUDGET = 60

sys.path.insert(0, str(Path(__file__).resolve().parent / "support"))
from harness import Journey, JourneyFailure  # noqa: E402


def main():
    program, out_dir, path = sys.argv[1:4]
    name = Path(path).stem
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    # ctest ends a journey that runs over its time with SIGTERM: clean up as for any other failure.
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    started = time.monotonic()
    j = None
    result = 1
    try:
        # A journey may ask for a display of several monitors side by side (MONITORS, a list of Rects).
        j = Journey(name, program, out_dir, monitors=getattr(module, "MONITORS", None))
        module.run(j)
        # The rules of every step hold as the last one ends too.
        j.check_rules(final=True)
        result = 0
    except JourneyFailure as failure:
        print(f"journey {name}: failed at step '{j.step_name if j else 'start'}'")
        print(f"  {failure}")
    except BaseException:
        print(f"journey {name}: failed at step '{j.step_name if j else 'start'}' with an error")
        traceback.print_exc()
    finally:
        if j is not None:
            try:
                last = j.out / "last.png"
                j.shot().save(last)
                print(f"  last screenshot: {last}")
            except Exception:
                pass
            j.stop()
            log = j.out / "program.txt"
            text = log.read_text(errors="replace") if log.exists() else ""
            if "ERROR: AddressSanitizer" in text or "runtime error:" in text:
                print(f"journey {name}: the program reported a sanitizer error:\n" + text[-4000:])
                result = 1
    took = time.monotonic() - started
    reading = f", {j.ocr_seconds:.1f} s of it reading the screen" if j is not None else ""
    if result == 0:
        print(f"journey {name}: passed in {took:.1f} s{reading}")
    else:
        print(f"journey {name}: failed after {took:.1f} s{reading}")
    if took > BUDGET:
        print(f"journey {name}: took longer than its budget of {BUDGET} s")
    return result


if __name__ == "__main__":
    sys.exit(main())
