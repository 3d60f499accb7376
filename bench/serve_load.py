#!/usr/bin/env python3
"""Load test of the translation service on loopback.

Starts "zelmor-cli serve" on a free 127.0.0.1 port, measures the command
line's own speed on the same sentences (CPU seconds per sentence, without
the dictionary load), runs build/serve_load (16 clients, 20,000 requests of
Tatoeba sentences, bad inputs and slow clients alongside), stops the server
and prints the figures. Bounded: the load stops after --max-seconds, and
every step has a time-out.

    python3 bench/serve_load.py --build build --eval ../shared/eval
"""
import argparse
import glob
import json
import os
import re
import resource
import signal
import subprocess
import sys
import time


def child_cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def cli_seconds_per_sentence(cli, data, direction, sentences):
    """CPU seconds per sentence of `zelmor-cli translate DIRECTION --lines`."""
    def run(text):
        before = child_cpu()
        subprocess.run([cli, "translate", direction, "--lines", "--data", data], input=text.encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=600)
        return child_cpu() - before
    empty = min(run("") for _ in range(3))   # start-up and dictionary load
    full = min(run("\n".join(sentences) + "\n") for _ in range(2))
    return (full - empty) / len(sentences)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build", help="the build folder (zelmor-cli, serve_load, dictionaries)")
    ap.add_argument("--eval", default=os.path.join(os.path.dirname(__file__), "..", "..", "shared", "eval"))
    ap.add_argument("--threads", type=int, default=os.cpu_count(), help="engine threads of the server")
    ap.add_argument("--clients", type=int, default=16)
    ap.add_argument("--requests", type=int, default=20000)
    ap.add_argument("--batch", type=int, default=1, help="sentences per request (a q array when above 1)")
    ap.add_argument("--max-seconds", type=float, default=300)
    ap.add_argument("--timeout", type=int, default=3, help="the server's request read deadline")
    ap.add_argument("--reload-at", type=float, default=0.5,
                    help="send SIGHUP when this share of the requests is done (0: never)")
    ap.add_argument("--json", help="also write the whole report here")
    args = ap.parse_args()

    cli = os.path.join(args.build, "zelmor-cli")
    load = os.path.join(args.build, "serve_load")
    files = sorted(glob.glob(os.path.join(args.eval, "tatoeba-*-*.dev.tsv")))
    files = [f for f in files if "long" not in os.path.basename(f)]
    if not files:
        sys.exit("no tatoeba-*.dev.tsv under " + args.eval)

    cli_rate = {}
    for f in files:
        direction = "tr-en" if "tr-en" in os.path.basename(f) else "en-tr"
        with open(f, encoding="utf-8") as fh:
            sentences = [line.split("\t")[0] for line in fh if line.strip()]
        cli_rate[direction] = 1 / cli_seconds_per_sentence(cli, args.build, direction, sentences[:5000])
    # Both directions in equal parts, as the load sends them.
    cli_per_core = 2 / sum(1 / r for r in cli_rate.values())

    server = subprocess.Popen([cli, "serve", "--host", "127.0.0.1", "--port", "0", "--threads", str(args.threads),
                               "--data", args.build, "--timeout", str(args.timeout)],
                              stderr=subprocess.PIPE, text=True)
    try:
        port = None
        deadline = time.time() + 60
        while port is None and time.time() < deadline:
            line = server.stderr.readline()
            m = re.search(r"listening on http://127\.0\.0\.1:(\d+)", line)
            port = int(m.group(1)) if m else None
        if port is None:
            sys.exit("the server did not start")
        out = subprocess.run([load, "--port", str(port), "--pid", str(server.pid), "--clients", str(args.clients),
                              "--requests", str(args.requests), "--batch", str(args.batch), "--reload-at", str(args.reload_at), "--max-seconds", str(args.max_seconds),
                              "--server-timeout", str(args.timeout)] + files,
                             capture_output=True, text=True, timeout=args.max_seconds + 120)
        report = json.loads(out.stdout)
        alive = server.poll() is None
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(timeout=30)
        except subprocess.TimeoutExpired:
            server.kill()

    per_cpu = report["requests_per_server_cpu_second"] * args.batch
    per_core_wall = report["requests_per_second"] * args.batch / args.threads
    report["cli_sentences_per_cpu_second"] = {k: round(v) for k, v in cli_rate.items()}
    report["cli_sentences_per_cpu_second_mixed"] = round(cli_per_core)
    report["server_vs_cli_per_cpu_second"] = round(per_cpu / cli_per_core, 3)
    report["server_wall_rps_per_engine_thread_vs_cli"] = round(per_core_wall / cli_per_core, 3)
    report["server_alive_after_run"] = alive
    if args.json:
        with open(args.json, "w") as fh:
            json.dump(report, fh, indent=2)

    rss = report["rss_kb"]
    print(f"requests {report['requests']} of {args.batch} sentence(s) from {report['clients']} clients in {report['seconds']} s, "
          f"errors {report['errors']}{' (stopped by the time limit)' if report['stopped_by_time_limit'] else ''}")
    print(f"latency ms: p50 {report['latency_ms']['p50']:.2f}  p90 {report['latency_ms']['p90']:.2f}  "
          f"p99 {report['latency_ms']['p99']:.2f}  max {report['latency_ms']['max']:.1f}")
    print(f"throughput: {report['requests_per_second']} requests/s on {args.threads} engine threads; "
          f"{per_cpu} sentences per server CPU second")
    print(f"CPU seconds: server {report['server_cpu_seconds']}, load client {report['load_client_cpu_seconds']} "
          f"(both on the same {os.cpu_count()} cores)")
    print(f"command line: {report['cli_sentences_per_cpu_second']} sentences per CPU second "
          f"(mixed {round(cli_per_core)}); service/CLI per CPU second {report['server_vs_cli_per_cpu_second']:.0%}, "
          f"wall requests/s per engine thread vs CLI {report['server_wall_rps_per_engine_thread_vs_cli']:.0%}")
    samples = rss["samples"]
    tenth = samples[len(samples) // 10]["rss_kb"] if samples else rss["start"]
    if report["sighup_reload_at_s"] >= 0:
        print(f"SIGHUP reload under load at {report['sighup_reload_at_s']} s")
    print(f"resident memory kB: start {rss['start']}, at 10 % of the run {tenth}, max {rss['max']}, end {rss['end']}")
    for b in report["bad_inputs"]:
        detail = b.get("error", "") or (f"closed after {b['closed_after_s']} s" if "closed_after_s" in b else "")
        print(f"bad input: {b['case']}: {'ok' if b['ok'] else 'FAILED'} {b.get('status', '')} {detail}")
    print(f"server answering after the bad inputs: {report['answers_after_bad_inputs']}, alive after the run: {alive}")
    ok = (report["errors"] == 0 and all(b["ok"] for b in report["bad_inputs"]) and alive
          and report["answers_after_bad_inputs"])
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
