#!/usr/bin/env python3
"""The page's images as site.py makes them: in 256 colours only where that holds them
well, never larger, and pixel for pixel the same where the palette is refused.

  python3 scripts/web/site_test.py     (needs pngquant, zopflipng and PIL)
"""
import importlib.util
import io
import os
import random
import unittest

from PIL import Image, ImageDraw

# scripts/web/site.py, under another name than Python's own site module.
_spec = importlib.util.spec_from_file_location(
    'page_site', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'site.py'))
page = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(page)


def encoded(img):
    out = io.BytesIO()
    img.save(out, format='PNG')
    return out.getvalue()


def pixels(data):
    return Image.open(io.BytesIO(data)).convert('RGBA')


def gradient():
    """Like the page's background: a soft vertical gradient under a faint circle."""
    img = Image.new('RGB', (400, 300))
    img.putdata([(60 + y * 120 // 300 + x // 200, 190 + y * 40 // 300, 245 - y * 60 // 300)
                 for y in range(300) for x in range(400)])
    ImageDraw.Draw(img, 'RGBA').ellipse((50, 40, 250, 240), outline=(255, 255, 255, 40), width=3)
    return img


def noise():
    rng = random.Random(7)
    img = Image.new('RGBA', (96, 96))
    img.putdata([tuple(rng.randrange(256) for _ in range(4)) for _ in range(96 * 96)])
    return img


class PaletteTest(unittest.TestCase):
    def test_images(self):
        # (what, image, the largest difference of a channel allowed, held in a palette)
        cases = [
            ('a soft gradient', gradient(), 8, True),
            ('noise no palette holds', noise(), 0, False),
            ('a single pixel', Image.new('RGBA', (1, 1), (10, 20, 30, 200)), 0, None),
        ]
        for what, img, most, palette in cases:
            with self.subTest(what):
                data = encoded(img)
                out = page.png_palette(data)
                self.assertLessEqual(len(out), len(data))
                a, b = pixels(data), pixels(out)
                if palette is not None:
                    self.assertEqual(len(b.getcolors(1 << 24)) <= 256, palette)
                self.assertEqual(a.size, b.size)
                worst = max(abs(p - q) for pa, pb in zip(a.getdata(), b.getdata())
                            for p, q in zip(pa, pb))
                self.assertLessEqual(worst, most)


if __name__ == '__main__':
    unittest.main()
