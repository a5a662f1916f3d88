#!/usr/bin/python3
"""An independent reader of a backup file, written from the format's tables
with Debian's python3-cryptography and python3-argon2: prints each archive
entry as "<name> <size>", in file order, or fails."""
import json
import struct
import sys

from argon2.low_level import Type, hash_secret_raw
from cryptography.hazmat.primitives.ciphers.aead import AESGCM


def main(chemin: str, phrase: str) -> int:
    donnees = open(chemin, "rb").read()
    if donnees[:20] != b"KAVELO-SAUVEGARDE-1\n":
        print("magic line", file=sys.stderr)
        return 1
    (h,) = struct.unpack_from("<I", donnees, 20)
    brut = donnees[24 : 24 + h]
    entete = json.loads(brut)
    if list(entete) != ["version", "cree_le", "sel", "memoire_kib", "passes"]:
        print("header members", file=sys.stderr)
        return 1
    import base64

    sel = base64.b64decode(entete["sel"], validate=True)
    cle = hash_secret_raw(
        phrase.strip().encode("utf-8"), sel, time_cost=entete["passes"], memory_cost=entete["memoire_kib"],
        parallelism=1, hash_len=32, type=Type.ID, version=0x13,
    )
    nonce = donnees[24 + h : 36 + h]
    scelle = donnees[36 + h :]
    archive = AESGCM(cle).decrypt(nonce, scelle, brut)
    if len(donnees) != 52 + h + len(archive):
        print("size", file=sys.stderr)
        return 1
    i = 0
    while i < len(archive):
        (l,) = struct.unpack_from("<H", archive, i)
        nom = archive[i + 2 : i + 2 + l].decode("utf-8")
        (d,) = struct.unpack_from("<Q", archive, i + 2 + l)
        print(nom, d)
        i += 2 + l + 8 + d
    return 0 if i == len(archive) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
