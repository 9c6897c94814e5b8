#!/usr/bin/env python3
"""Runs every content tool into a scratch copy of media/ and fails when the
committed files differ from what the tools make now."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TOOLS = ['make_liste.py', 'make_icons.py', 'make_village.py', 'make_screens.py', 'make_sprites.py',
         'make_sounds.py']


def main():
    with tempfile.TemporaryDirectory() as tmp:
        shutil.copytree(os.path.join(ROOT, 'tools'), os.path.join(tmp, 'tools'))
        shutil.copytree(os.path.join(ROOT, 'media'), os.path.join(tmp, 'media'))
        for tool in TOOLS:
            path = os.path.join(tmp, 'tools', tool)
            if os.path.exists(path):
                subprocess.run([sys.executable, path], check=True, cwd=tmp)
        stale = []
        for folder, _, files in os.walk(os.path.join(tmp, 'media')):
            for f in files:
                made = os.path.join(folder, f)
                rel = os.path.relpath(made, os.path.join(tmp, 'media'))
                committed = os.path.join(ROOT, 'media', rel)
                if not os.path.exists(committed) or not filecmp.cmp(made, committed, shallow=False):
                    stale.append(rel)
        if stale:
            print('media files differ from what tools/ make; run the tools and commit:')
            for s in sorted(stale):
                print('  media/' + s)
            return 1
    print('media matches its tools')
    return 0


if __name__ == '__main__':
    sys.exit(main())
