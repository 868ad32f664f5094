#!/usr/bin/env python3
"""The browser build's files around the game itself.

  site.py assets OUT REST    the assets for the page: sounds above 22050 Hz resampled to it
                             and encoded as Ogg Vorbis, PNG images in 256 colours where
                             that holds them well, recompressed (both kept in OUT.cache by
                             content, so a rebuild reuses them);
                             what the first screen needs in OUT (the game's own package),
                             the rest in REST (fetched after the first frame)
  site.py pack REST FILE     the rest in one file: a 4-byte little-endian length, a JSON
                             list of [path, size], the files' bytes in that order
  site.py font OUT           the font subset: every glyph of the texts plus Latin,
                             Latin-1, Cyrillic and their punctuation, outlines only
  site.py site BUILD SITE    the static site: the game's files, icons and manifest, each
                             at an address carrying its content's hash, the page and the
                             service worker under a version made from all of them (the
                             same sources give the same site)
"""
import concurrent.futures
import hashlib
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import warnings
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT = '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc'
# Basic Latin, Latin-1, Latin Extended-A, Cyrillic, general punctuation, the currency
# and letter-like signs, the replacement character.
RANGES = ['U+0020-007E', 'U+00A0-00FF', 'U+0100-017F', 'U+0400-04FF', 'U+2010-205E',
          'U+20A0-20BF', 'U+2100-214F', 'U+2190-2199', 'U+25A0-25FF', 'U+FFFD']
TEXT_DIRS = ['assets', 'app', 'audio', 'board', 'data', 'framework', 'level', 'scenes',
             'screens', 'services', 'config', 'engine']
TEXT_EXT = ('.xml', '.txt', '.json', '.cpp', '.h')
# Texts the game never draws: what a screen reader is told goes to the page, in the
# browser's own fonts.
UNDRAWN = ('LocalizationAnnounce.cpp',)


# Vorbis quality (oggenc -q) of the page's sounds: music and effects alike stay clear of
# audible artefacts at their low sample rates.
OGG_QUALITY = '4'


def cached(cache, data, how, make):
    """The output of `make(data)` for these bytes and settings, made once and kept."""
    key = hashlib.sha256(how.encode() + b'\0' + data).hexdigest()
    path = os.path.join(cache, key)
    if not os.path.exists(path):
        result = make(data)
        with open(path + '.part', 'wb') as f:
            f.write(result)
        os.replace(path + '.part', path)
    with open(path, 'rb') as f:
        return f.read()


def run_tool(args, data, suffix_in, suffix_out):
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = os.path.join(tmp, 'in' + suffix_in), os.path.join(tmp, 'out' + suffix_out)
        with open(src, 'wb') as f:
            f.write(data)
        subprocess.check_call([a.replace('IN', src).replace('OUT', dst) for a in args],
                              stdout=subprocess.DEVNULL)
        with open(dst, 'rb') as f:
            return f.read()


def wav_22k(data):
    with warnings.catch_warnings():
        warnings.simplefilter('ignore', DeprecationWarning)
        import audioop
    with wave.open(io.BytesIO(data)) as w:
        ch, rate, width, frames = (w.getnchannels(), w.getframerate(),
                                   w.getsampwidth(), w.readframes(w.getnframes()))
    if rate <= 22050 or width != 2:
        return data
    frames, _ = audioop.ratecv(frames, width, ch, rate, 22050, None)
    out = io.BytesIO()
    with wave.open(out, 'wb') as w:
        w.setnchannels(ch)
        w.setsampwidth(width)
        w.setframerate(22050)
        w.writeframes(frames)
    return out.getvalue()


def ogg(data):
    return run_tool(['oggenc', '-Q', '-q', OGG_QUALITY, '-o', 'OUT', 'IN'], wav_22k(data),
                    '.wav', '.ogg')


def png(data):
    # Lossless: the same pixels, smaller deflate streams.
    small = run_tool(['zopflipng', '-y', 'IN', 'OUT'], data, '.png', '.png')
    return small if len(small) < len(data) else data


# Pngquant's quality floor: an image it cannot hold in 256 colours at least this well
# keeps all its colours. The game's art (flat shapes, soft gradients and shading) is held
# within a few levels of a channel, the same to the eye, in about half the bytes; without
# dithering, whose noise would cost more bytes than the colours save.
PALETTE_QUALITY = '90-100'


def png_palette(data):
    try:
        few = png(run_tool(['pngquant', '--speed', '1', '--nofs', '--strip',
                            '--quality=' + PALETTE_QUALITY, '--force', '--output', 'OUT', '256',
                            'IN'], data, '.png', '.png'))
    except subprocess.CalledProcessError as e:
        if e.returncode != 99:  # 99: below the quality floor
            raise
        few = data
    # A tiny image may come out larger in a palette than as it was.
    return few if len(few) < len(data) else png(data)


def convert(job):
    cache, path = job
    with open(path, 'rb') as f:
        data = f.read()
    if path.endswith('.wav'):
        out = cached(cache, data, 'ogg ' + OGG_QUALITY, ogg)
        os.remove(path)
        path = path[:-4] + '.ogg'
    else:
        out = cached(cache, data, 'png 256 colours ' + PALETTE_QUALITY, png_palette)
    with open(path, 'wb') as f:
        f.write(out)


# What the menu and the consent of a first visit never show nor play: the other tile
# sets (the menu draws tiles of the chosen one, the first in a new game), the sounds
# and the music, the images only the level and its choice draw. The page fetches them
# after the first frame, and no scene but the first is built before they are in.
LATER_FOLDERS = ('icons_fruit', 'icons_sea', 'sounds')
FIRST_ANYWAY = {'sounds/Click.ogg'}  # the menu's buttons
LATER_FILES = {'ui/bar_combo.png', 'ui/btn_menu.png', 'ui/btn_newgame.png', 'ui/btn_pause.png',
               'ui/btn_undo.png', 'ui/hand.png', 'ui/tile_frame.png', 'ui/level_window.png'}


def later(name):
    """Whether an asset (its path below the assets folder) waits for the second file."""
    if name in FIRST_ANYWAY:
        return False
    return name in LATER_FILES or name.split('/')[0] in LATER_FOLDERS


def split(out, rest):
    if os.path.exists(rest):
        shutil.rmtree(rest)
    for folder, _, files in os.walk(out):
        for name in files:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, out).replace(os.sep, '/')
            if later(rel):
                to = os.path.join(rest, rel)
                os.makedirs(os.path.dirname(to), exist_ok=True)
                os.replace(path, to)


def pack(rest, out):
    listed = []
    for folder, _, files in os.walk(rest):
        for name in files:
            listed.append(os.path.relpath(os.path.join(folder, name), rest).replace(os.sep, '/'))
    listed.sort()  # the same files give the same bytes
    blobs = []
    for rel in listed:
        with open(os.path.join(rest, rel), 'rb') as f:
            blobs.append(f.read())
    index = json.dumps([['/assets/' + rel, len(b)] for rel, b in zip(listed, blobs)],
                       separators=(',', ':')).encode()
    with open(out + '.part', 'wb') as f:
        f.write(len(index).to_bytes(4, 'little') + index + b''.join(blobs))
    os.replace(out + '.part', out)


def assets(out, rest):
    src = os.path.join(ROOT, 'assets')
    if os.path.exists(out):
        shutil.rmtree(out)
    shutil.copytree(src, out, ignore=shutil.ignore_patterns('LICENSES.md'))
    cache = out + '.cache'
    os.makedirs(cache, exist_ok=True)
    jobs = [(cache, os.path.join(folder, name)) for folder, _, files in os.walk(out)
            for name in files if name.endswith(('.wav', '.png'))]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        list(pool.map(convert, jobs))
    split(out, rest)
    # What the package holds, rewritten only when it changes: the link depends on it.
    h = hashlib.sha256()
    for folder, _, files in sorted(os.walk(out)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                h.update(os.path.relpath(path, out).encode() + b'\0' + f.read())
    stamp, digest = out + '.stamp', h.hexdigest()
    if not os.path.exists(stamp) or open(stamp).read() != digest:
        with open(stamp, 'w') as f:
            f.write(digest)


def font(out):
    chars = set()
    for d in TEXT_DIRS:
        for folder, _, files in os.walk(os.path.join(ROOT, d)):
            for name in files:
                if name.endswith(TEXT_EXT) and name not in UNDRAWN:
                    with open(os.path.join(folder, name), encoding='utf-8', errors='ignore') as f:
                        chars.update(c for c in f.read() if ord(c) >= 0x80)
    text = os.path.join(os.path.dirname(out), 'font-text.txt')
    with open(text, 'w', encoding='utf-8') as f:
        f.write(''.join(sorted(chars)))
    # SDL_ttf without HarfBuzz reads neither the layout tables nor the vertical metrics,
    # and the page's FreeType has no hinting: the font carries none of them.
    subprocess.check_call([sys.executable, '-m', 'fontTools.subset', FONT, '--font-number=0', '--text-file=' + text,
                           '--unicodes=' + ','.join(RANGES), '--notdef-outline',
                           '--no-hinting', '--layout-features=',
                           '--drop-tables+=GSUB,GPOS,GDEF,vhea,vmtx', '--output-file=' + out])


def icon(size, out):
    from PIL import Image, ImageDraw
    art = Image.open(os.path.join(ROOT, 'assets', 'icons', 'icon_01.png')).convert('RGBA')
    img = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle([0, 0, size - 1, size - 1], radius=size // 5,
                                          fill=(42, 143, 214, 255))
    inner = int(size * 0.72)
    art = art.resize((inner, inner), Image.LANCZOS)
    img.alpha_composite(art, ((size - inner) // 2, (size - inner) // 2))
    img.save(out, format='PNG', optimize=True)


def content_name(data, name):
    """The address of a file: its name with its content's hash, so a cached copy of an
    address is always the right one."""
    base, ext = os.path.splitext(name)
    return '%s.%s%s' % (base, hashlib.sha256(data).hexdigest()[:16], ext)


# The file packager stamps the game's script with a random package id (for a cache that
# is not used): it is made from the package's content instead, so that two builds of
# the same sources are the same site.
PACKAGE_ID = re.compile(rb'("package_uuid"\s*:\s*")[0-9a-fA-F-]{36}(")')


def steady_script(js, data):
    h = hashlib.sha256(data).hexdigest()
    steady = '%s-%s-%s-%s-%s' % (h[:8], h[8:12], h[12:16], h[16:20], h[20:32])
    return PACKAGE_ID.sub(lambda m: m.group(1) + steady.encode() + m.group(2), js)


def site(build, out):
    if os.path.exists(out):
        shutil.rmtree(out)
    os.makedirs(out)
    files = {}  # name -> bytes, under the content addresses

    def add(name, data):
        address = content_name(data, name)
        files[address] = data
        return address

    with open(os.path.join(build, 'pairlink.data'), 'rb') as f:
        data = f.read()
    with open(os.path.join(build, 'pairlink.wasm'), 'rb') as f:
        wasm = f.read()
    with open(os.path.join(build, 'pairlink.js'), 'rb') as f:
        script = steady_script(f.read(), data)
    with open(os.path.join(build, 'pairlink-rest.data'), 'rb') as f:
        rest = f.read()
    loads = {'pairlink.wasm': {'url': add('pairlink.wasm', wasm), 'size': len(wasm)},
             'pairlink.data': {'url': add('pairlink.data', data), 'size': len(data)},
             'pairlink-rest.data': {'url': add('pairlink-rest.data', rest), 'size': len(rest)}}
    script_at = add('pairlink.js', script)
    loads['pairlink.js'] = {'url': script_at, 'size': len(script)}
    icons = {}
    for size in (192, 512):
        buf = io.BytesIO()
        icon(size, buf)
        icons[size] = add('icon-%d.png' % size, buf.getvalue())
    manifest = {
        'name': 'Pairlink', 'short_name': 'Pairlink',
        'description': 'Tap two equal animals joined by a line of at most two turns.',
        'start_url': './', 'scope': './', 'display': 'standalone', 'orientation': 'any',
        'background_color': '#2a8fd6', 'theme_color': '#2a8fd6',
        'icons': [{'src': icons[s], 'sizes': '%dx%d' % (s, s), 'type': 'image/png',
                   'purpose': 'any'} for s in (192, 512)],
    }
    manifest_at = add('manifest.webmanifest', json.dumps(manifest, indent=1).encode())
    web = os.path.join(ROOT, 'web')
    with open(os.path.join(web, 'index.html')) as f:
        index = f.read()
    with open(os.path.join(web, 'sw.js')) as f:
        worker = f.read()
    # The privacy policy the consent links to, under the name the configuration gives it.
    with open(os.path.join(ROOT, 'docs', 'privacy-policy.html'), 'rb') as f:
        policy = f.read()
    # The version covers every file the page loads, the page and the worker's own code.
    h = hashlib.sha256()
    for name in sorted(files):
        h.update(name.encode() + b'\0' + files[name])
    h.update(index.encode() + b'\0' + worker.encode())
    h.update(b'privacy-policy.html\0' + policy)
    version = h.hexdigest()[:16]
    for name, content in files.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(content)
    page = (index.replace('@VERSION@', version).replace('@LOADS@', json.dumps(loads))
            .replace('@MANIFEST@', manifest_at).replace('@ICON@', icons[192]))
    with open(os.path.join(out, 'index.html'), 'w') as f:
        f.write(page)
    with open(os.path.join(out, 'privacy-policy.html'), 'wb') as f:
        f.write(policy)
    # The services' settings as the game ships them, for the site's operator to change
    # (the leaderboard's server, say) without a new build: the page reads this copy.
    shutil.copyfile(os.path.join(ROOT, 'config', 'services.json'), os.path.join(out, 'services.json'))
    # The worker checks each content address against what it fetched.
    listed = {'./': None, 'index.html': None}
    # The policy keeps its plain name (the consent opens it by name); its content is checked.
    listed['privacy-policy.html'] = hashlib.sha256(policy).hexdigest()[:16]
    listed.update({name: name.rsplit('.', 2)[1] for name in sorted(files)})
    with open(os.path.join(out, 'sw.js'), 'w') as f:
        f.write(worker.replace('@VERSION@', version).replace('@FILES@', json.dumps(listed)))
    print('site %s (version %s)' % (out, version))


if __name__ == '__main__':
    what = sys.argv[1]
    if what == 'assets':
        assets(sys.argv[2], sys.argv[3])
    elif what == 'pack':
        pack(sys.argv[2], sys.argv[3])
    elif what == 'font':
        font(sys.argv[2])
    elif what == 'site':
        site(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
