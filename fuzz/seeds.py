#!/usr/bin/env python3
"""Seeds each fuzz target's corpus from the files the game ships or makes at build time.

    fuzz/seeds.py RESOURCES GENERATED OUT MAX_LEN

writes OUT/<target>/<name> for every target. A fuzzer reads no more than MAX_LEN bytes of an
input, so big files are cut into records that stand alone: one tile or one segment to a level
file, a short stretch of samples to a sound, each template behind a scene that starts from it.
"""
import json
import random
import struct
import sys
from pathlib import Path


def write(out, target, name, data):
    folder = out / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def one_line(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def level_data(resources, out, max_len):
    level = resources / "JSON" / "LevelData"
    tiles = json.loads((level / "ServerData_tiles.json").read_text())["Tiles"]
    for i, tile in enumerate(tiles):
        write(out, "level_tiles", f"tile-{i:03}.json", one_line({"Version": 1, "Tiles": [tile]}))
    write(out, "level_tiles", "empty.json", '{"Version":1,"Tiles":[]}')
    segments_text = (level / "ServerData_segments.json").read_text()
    if len(segments_text.encode()) <= max_len:
        write(out, "level_segments", "shipped.json", segments_text)
    for i, segment in enumerate(json.loads(segments_text)["Segments"]):
        write(out, "level_segments", f"segment-{i:03}.json",
              one_line({"Version": 1, "Level": "default", "Segments": [segment]}))


def scenes(resources, out, max_len):
    for scene in sorted((resources / "scenes").glob("*.json")):
        if scene.stat().st_size <= max_len:
            write(out, "scene_loader", "scene-" + scene.stem + ".json", scene.read_bytes())
    starter = b'{"objects":[{"name":"T","template":"fuzz/a","position":[1,2,3]}]}\0'
    templates = [p for p in resources.rglob("*.json")
                 if "scenes" not in p.parts and "LevelData" not in p.parts and "Animations" not in p.parts]
    for i, template in enumerate(sorted(templates)):
        data = starter + template.read_bytes()
        if len(data) <= max_len:
            write(out, "scene_loader", f"template-{i:03}.json", data)
    # Templates that start from one another.
    write(out, "scene_loader", "chain.json",
          starter + b'{"name":"A","template":"fuzz/b","children":[{"name":"c"}]}\0{"name":"B","tag":"x"}')


def input_scripts(out):
    scripts = {
        "menu.txt": "# a run through the menu\n0.50 swipe 270 600 270 300 0.1\n1.00 tap 270 480\n"
                    "1.20 hold 100 100 0.5\n2.00 key down Space\n2.50 key up Space\n3.00 key press P\n4.00 tilt -0.6\n",
        "run.txt": "0 key press Return\n1 swipe 270 400 100 400 0.1\n1.5 swipe 270 300 270 600 0.1\n"
                   "2 swipe 270 600 270 300 0.1\n2.5 tap 270 480\n2.6 tap 270 480\n",
        "fingers.txt": "0 hold 50 50 0.5\n0.1 tap 400 400\n0.1 tap 400 400\n0.2 swipe 0 0 540 960 0.3\n",
        "keys.txt": "\ufeff0 key down LeftShift\n0.1 key press Escape\n0.3 key up LeftShift\n0.4 key press F11\n",
    }
    for name, text in scripts.items():
        write(out, "input_script", name, text)


def wav_chunks(data):
    chunks, at = {}, 12
    while at + 8 <= len(data):
        tag, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        chunks.setdefault(tag, data[at + 8:at + 8 + size])
        at += 8 + size + (size & 1)
    return chunks


def wav(fmt, samples):
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    return b"RIFF" + struct.pack("<I", len(body)) + body


def sounds(generated, out, max_len):
    room = min(max_len, 4096) - 64
    for i, path in enumerate(sorted((generated / "Sounds").glob("*.wav"))):
        chunks = wav_chunks(path.read_bytes())
        fmt, data = chunks.get(b"fmt "), chunks.get(b"data")
        if fmt is None or data is None:
            continue
        write(out, "wav_decoder", f"sound-{i:03}.wav", wav(fmt, data[:room & ~3]))
        if i == 0:
            tag, channels, rate, _, _, bits = struct.unpack("<HHIIHH", fmt[:16])
            mono16 = data[:room & ~3]
            eight = bytes((struct.unpack("<h", mono16[j:j + 2])[0] >> 8) + 128 & 0xFF for j in range(0, len(mono16), 2))
            write(out, "wav_decoder", "eight-bit.wav", wav(struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8), eight))
            write(out, "wav_decoder", "stereo.wav", wav(struct.pack("<HHIIHH", 1, 2, rate, rate * 4, 4, 16), mono16))
            extensible = struct.pack("<HHIIHHHHI", 0xFFFE, 1, rate, rate * 2, 2, 16, 22, 16, 4) + \
                struct.pack("<H", 1) + bytes(14)
            write(out, "wav_decoder", "extensible.wav", wav(extensible, mono16))


def images(resources, out, max_len):
    for i, path in enumerate(sorted(resources.rglob("*.png"))):
        if path.stat().st_size <= max_len:
            write(out, "png_texture", f"image-{i:03}.png", path.read_bytes())


def prefs(out):
    rng = random.Random(1)
    for i in range(8):
        write(out, "prefs_values", f"rows-{i}", bytes(rng.randrange(256) for _ in range(48 * (i + 1))))


def main():
    resources, generated, out, max_len = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]), int(sys.argv[4])
    level_data(resources, out, max_len)
    scenes(resources, out, max_len)
    input_scripts(out)
    sounds(generated, out, max_len)
    images(resources, out, max_len)
    prefs(out)


if __name__ == "__main__":
    main()
