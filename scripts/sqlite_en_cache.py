#!/usr/bin/env python3
"""Compiles the SQLite amalgamation once per machine: a compiler launcher.

    sqlite_en_cache.py DEPOT [LAUNCHER...] -- COMPILER ARGS...

The amalgamation is the slowest unit of a cold build (about a minute), the
same in every clone: its object is kept in DEPOT under a key made of the
compiler (path, binary, version), its arguments (with the clone's paths taken
out), every file of the amalgamation's folder and the preprocessed source, so
that a change of any of them compiles anew. On a miss the command runs as
usual (through LAUNCHER, the build's compiler cache, if any) and its object is
stored: written in a folder of its own then renamed into place, so that two
builds at once never leave a half-written entry. An entry whose object does
not match its recorded hash is not used. When anything in the depot fails,
the object is compiled as if there were no depot.
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

# Changes whenever what goes into the key or an entry changes.
RECETTE = "2"
# Options that only name outputs or dependency files: the object does not depend on them.
OPTIONS_SORTIES = {"-o", "-MF", "-MT", "-MQ"}
OPTIONS_DEPENDANCES = {"-MD", "-MMD"}
# Options followed by a folder of headers.
OPTIONS_INCLUSION = {"-I", "-isystem", "-iquote", "-idirafter"}
# The environment the preprocessor and the compiler read.
VARIABLES_COMPILATEUR = ("CPATH", "C_INCLUDE_PATH", "GCC_EXEC_PREFIX", "COMPILER_PATH",
                         "SOURCE_DATE_EPOCH")


def empreinte_octets(octets):
    return hashlib.sha256(octets).hexdigest()


def empreinte_fichier(chemin):
    h = hashlib.sha256()
    with open(chemin, "rb") as f:
        for bloc in iter(lambda: f.read(1 << 20), b""):
            h.update(bloc)
    return h.hexdigest()


def lire_commande(commande):
    """The object, the dependency file and its target, the source; None if not one compile."""
    sorties = {}
    sources = []
    i = 1
    while i < len(commande):
        arg = commande[i]
        if arg in OPTIONS_SORTIES and i + 1 < len(commande):
            sorties[arg] = commande[i + 1]
            i += 2
            continue
        if arg == "-c" and i + 1 < len(commande) and not commande[i + 1].startswith("-"):
            sources.append(commande[i + 1])
            i += 2
            continue
        i += 1
    if "-o" not in sorties or len(sources) != 1:
        return None
    return sorties["-o"], sorties.get("-MF"), sorties.get("-MT", sorties["-o"]), sources[0]


def arguments_sans_sorties(commande):
    """The command without its output and dependency-file options."""
    reste = []
    i = 0
    while i < len(commande):
        if commande[i] in OPTIONS_SORTIES:
            i += 2
            continue
        if commande[i] not in OPTIONS_DEPENDANCES:
            reste.append(commande[i])
        i += 1
    return reste


def identite_compilateur(compilateur):
    chemin = shutil.which(compilateur) or compilateur
    reel = os.path.realpath(chemin)
    version = subprocess.run([chemin, "--version"], capture_output=True, text=True,
                             env=dict(os.environ, LC_ALL="C"), check=True).stdout
    return [f"compiler {reel}", f"binary {empreinte_fichier(reel)}", f"version {version.strip()}"]


def cle(commande, source):
    """The key's text: one line per input the object depends on."""
    dossier = os.path.dirname(os.path.abspath(source))
    ici = os.getcwd()
    lignes = [f"recipe {RECETTE}"] + identite_compilateur(commande[0])
    # The clone's paths differ from one clone to the next; what they hold is
    # in the key below (the folder's files, the preprocessed source).
    # An include folder may lie outside both (the fuzz tree reads the main
    # tree's headers): its path is left out too, as the preprocessed source
    # holds every header it gave.
    precedent = None
    for arg in arguments_sans_sorties(commande)[1:]:
        if arg == source:
            arg = "<source>"
        elif precedent in OPTIONS_INCLUSION:
            arg = "<include folder>"
        elif arg.startswith("-I") and len(arg) > 2:
            arg = "-I<include folder>"
        precedent = arg
        arg = arg.replace(dossier, "<amalgamation>").replace(ici, "<build>")
        lignes.append(f"arg {arg}")
    for nom in sorted(os.listdir(dossier)):
        chemin = os.path.join(dossier, nom)
        if os.path.isfile(chemin) and nom.endswith((".c", ".h")):
            lignes.append(f"file {nom} {empreinte_fichier(chemin)}")
    for nom in VARIABLES_COMPILATEUR:
        if nom in os.environ:
            lignes.append(f"env {nom}={os.environ[nom]}")
    # Without line markers the text names no path of the clone.
    pretraite = subprocess.run(arguments_sans_sorties(commande) + ["-E", "-P"],
                               capture_output=True, check=True).stdout
    lignes.append(f"preprocessed {empreinte_octets(pretraite)}")
    return "\n".join(lignes) + "\n"


def lire_entree(entree):
    """The entry's object if it is whole (its hash recorded beside it), else None."""
    try:
        with open(os.path.join(entree, "empreinte")) as f:
            attendue = f.read().strip()
        with open(os.path.join(entree, "objet.o"), "rb") as f:
            octets = f.read()
    except OSError:
        return None
    return octets if octets and empreinte_octets(octets) == attendue else None


def ecrire_atomique(chemin, octets):
    dossier = os.path.dirname(os.path.abspath(chemin))
    descripteur, provisoire = tempfile.mkstemp(dir=dossier, prefix=".sqlite-objet-")
    try:
        with os.fdopen(descripteur, "wb") as f:
            f.write(octets)
        os.replace(provisoire, chemin)
    except BaseException:
        os.unlink(provisoire)
        raise


def echapper(chemin):
    """A path as a dependency file writes it."""
    return chemin.replace(" ", "\\ ")


def reprendre(octets, objet, dependances, cible, source):
    """The cached object in place of the compile, and the dependency file the build reads."""
    ecrire_atomique(objet, octets)
    if dependances:
        with open(dependances, "w") as f:
            f.write(f"{echapper(cible)}: {echapper(source)}\n")


def ranger(depot, entree, texte_cle, objet):
    """Stores the object just compiled under its key, replacing a damaged entry."""
    with open(objet, "rb") as f:
        octets = f.read()
    travail = tempfile.mkdtemp(dir=depot, prefix=".travail-")
    try:
        with open(os.path.join(travail, "objet.o"), "wb") as f:
            f.write(octets)
        with open(os.path.join(travail, "cle.txt"), "w") as f:
            f.write(texte_cle)
        # Written last: an entry without it is never read.
        with open(os.path.join(travail, "empreinte"), "w") as f:
            f.write(empreinte_octets(octets) + "\n")
        if os.path.exists(entree) and lire_entree(entree) is None:
            rebut = tempfile.mkdtemp(dir=depot, prefix=".rebut-")
            try:
                os.rename(entree, os.path.join(rebut, "entree"))
            except OSError:
                pass  # another build moved it first
            shutil.rmtree(rebut, ignore_errors=True)
        try:
            os.rename(travail, entree)
        except OSError:
            pass  # another build stored the same entry first
    finally:
        shutil.rmtree(travail, ignore_errors=True)


def principal(argv):
    if "--" not in argv[1:]:
        print("usage: sqlite_en_cache.py DEPOT [LAUNCHER...] -- COMPILER ARGS...", file=sys.stderr)
        return 2
    separateur = argv.index("--", 1)
    depot, lanceur, commande = argv[1], argv[2:separateur], argv[separateur + 1:]
    lue = lire_commande(commande) if commande else None
    if lue is None:
        return subprocess.call(lanceur + commande)
    objet, dependances, cible, source = lue

    try:
        texte_cle = cle(commande, source)
        os.makedirs(depot, exist_ok=True)
        entree = os.path.join(depot, empreinte_octets(texte_cle.encode())[:40])
        octets = lire_entree(entree)
        if octets is not None:
            reprendre(octets, objet, dependances, cible, source)
            return 0
    except (OSError, subprocess.CalledProcessError) as e:
        print(f"sqlite_en_cache: depot not used ({e}); compiling", file=sys.stderr)
        return subprocess.call(lanceur + commande)

    code = subprocess.call(lanceur + commande)
    if code == 0:
        try:
            ranger(depot, entree, texte_cle, objet)
        except OSError as e:
            print(f"sqlite_en_cache: object not stored in {depot} ({e})", file=sys.stderr)
    return code


if __name__ == "__main__":
    sys.exit(principal(sys.argv))
