#!/usr/bin/env python3
"""Names one file of a batch could lend to another, for the batched libraries.

    scripts/verifier_lots.py <build folder> <target>... [-j jobs] [-v]

A batch is one unit including several source files, so a name a file keeps
to itself (anonymous namespace, `static`, a const at namespace scope, a type
or a using-declaration of the .cpp, a macro left defined) becomes visible to
the files after it, and may win a lookup or an overload resolution there
with no compile error. For each batch CMake formed for the targets, this
lists each file's own names, from its object compiled alone at -O0 (so that
nothing is inlined away; `nm -C`) and from its source (types and constants
that leave no symbol), and the names each other file of the batch uses: the
identifiers of its code outside member access, and the functions its own
object defines or calls. A name of one file that another file of its batch
uses is a collision: it is printed, and the exit status is 1. A file-scope
`using namespace` is one too, as it changes the lookup of every later file;
so is a name declared by a project header that an earlier file of the batch
includes and this file does not, where this file calls or names it
unqualified inside that header's namespace (it may hide an outer name or
join an overload set). Cases checked by hand and harmless are in ADMIS.

What an object gave is kept in <build>/verifier_lots/ and in
~/.cache/kavelo/verifier_lots/ (shared by the clones of the machine, by the
contents of the source, its headers and its command; unused for 30 days, an
entry goes), so an object is made again only when one of those changed.
"""
import functools
import glob
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

IDENT = re.compile(r"[A-Za-z_]\w*")

# Names a header declares that a batch neighbour names, checked by hand and
# harmless: (header, name): why.
ADMIS = {
    ("app/shell/src/assistant/serveur_llama.hpp", "lire_nombres_pid"):
        "a template taking a path only; the other overload takes a text",
    ("app/shell/src/parametres/parametres.hpp", "lire"):
        "each overload takes its own settings type by non-const reference",
    ("app/shell/src/parametres/parametres_appareil.hpp", "lire"):
        "each overload takes its own settings type by non-const reference",
    ("app/shell/src/parametres/parametres_notifications.hpp", "lire"):
        "each overload takes its own settings type by non-const reference",
    ("moteur/src/plan_crise/risques_carte.hpp", "distance_entre_km"):
        "four numbers, where the files naming it call the overload of two positions",
    ("moteur/src/plan_crise/couches_risque.hpp", "distance_entre_km"):
        "two positions, where the file naming it defines the overload of four numbers",
    ("moteur/src/objets/genres_objets.hpp", "categorie_du_genre"):
        "the plugged catalogue's function; the file naming it defines the rules' own in objets",
    ("app/shell/src/noyau/aiguillage.hpp", "Commande"):
        "the plug-in names its own alias inside the function that uses it",
}
MOTS_CLES = set("""alignas alignof and asm auto bool break case catch char char8_t char16_t
char32_t class co_await co_return co_yield concept const consteval constexpr constinit
const_cast continue decltype default delete do double dynamic_cast else enum explicit export
extern false final float for friend goto if inline int long mutable namespace new noexcept
not nullptr operator or override private protected public register reinterpret_cast requires
return short signed sizeof static static_assert static_cast struct switch template this
thread_local throw true try typedef typeid typename union unsigned using virtual void
volatile wchar_t while""".split())


# ---------------------------------------------------------------- source scan

def sans_commentaires(texte):
    """The code with comments, strings and character literals blanked and
    preprocessor lines apart: (code, [(directive, line)])."""
    sortie = []
    directives = []
    i, n = 0, len(texte)
    debut_ligne = True
    while i < n:
        c = texte[i]
        if debut_ligne and c == "#":
            j = i
            ligne = []
            while j < n:
                k = texte.find("\n", j)
                k = n if k < 0 else k
                morceau = texte[j:k]
                ligne.append(morceau.rstrip("\\"))
                j = k + 1
                if not morceau.endswith("\\"):
                    break
            directives.append(re.sub(r"/\*.*?\*/|//.*", "", " ".join(ligne)))
            sortie.append("\n" * len(ligne))
            i = j
            continue
        if c in " \t":
            sortie.append(c)
            i += 1
            continue
        debut_ligne = c == "\n"
        if texte.startswith("//", i):
            k = texte.find("\n", i)
            i = n if k < 0 else k
        elif texte.startswith("/*", i):
            k = texte.find("*/", i + 2)
            k = n if k < 0 else k + 2
            sortie.append("\n" * texte.count("\n", i, k) or " ")
            i = k
        elif c == "R" and re.match(r'R"([^(\s]*)\(', texte[i:i + 20]) and not re.match(r"\w", texte[i - 1:i] or " "):
            m = re.match(r'R"([^(\s]*)\(', texte[i:])
            fin = texte.find(")" + m.group(1) + '"', i)
            fin = n if fin < 0 else fin + len(m.group(1)) + 2
            sortie.append('""' + "\n" * texte.count("\n", i, fin))
            i = fin
        elif c == '"' or (c == "'" and not re.match(r"[0-9A-Fa-f]", texte[i - 1:i] or " ")):
            j = i + 1
            while j < n and texte[j] != c:
                j += 2 if texte[j] == "\\" else 1
            sortie.append(c + c)
            i = j + 1
        else:
            sortie.append(c)
            i += 1
    return "".join(sortie), directives


JETON = re.compile(r"[A-Za-z_]\w*|::|->|\.\.\.|[{}()\[\];=<>,.:&*~!?+\-/%^|]")


def jetons(code):
    return JETON.findall(code)


def nom_declare(instr):
    """The name a namespace-scope declaration declares, and whether it is a
    function, or None."""
    t = list(instr)
    while t and t[0] == "template":
        # template <...>
        prof = 0
        k = 1
        while k < len(t):
            if t[k] == "<":
                prof += 1
            elif t[k] == ">":
                prof -= 1
                if prof == 0:
                    break
            k += 1
        t = t[k + 1:]
    if not t:
        return None
    if t[0] in ("struct", "class", "union", "enum"):
        k = 1
        while k < len(t) and t[k] in ("class", "struct", "alignas", "[", "]", "final"):
            k += 1
        if k < len(t) and IDENT.fullmatch(t[k]) and t[k] not in MOTS_CLES:
            # "struct X x = ..." or "struct X f()" declare the later name.
            reste = t[k + 1:]
            if reste and reste[0] not in (":", "{", ";", "final", "::"):
                return nom_declare(["int"] + reste) if reste[0] != "<" else None
            if reste and reste[0] == "::":
                return None
            return t[k], "type"
        return None
    if t[0] == "using":
        if len(t) > 2 and t[1] == "namespace":
            return None
        if len(t) > 2 and t[2] == "=":
            return t[1], "alias " + "".join(t[3:])
        return (t[-1], "using " + "".join(t[1:])) if IDENT.fullmatch(t[-1]) else None
    if t[0] == "typedef":
        noms = [x for x in t if IDENT.fullmatch(x) and x not in MOTS_CLES]
        return (noms[-1], "type") if noms else None
    if t[0] in ("static_assert", "extern", "friend", "namespace", "operator"):
        return None
    prof = 0
    for k, x in enumerate(t):
        if x == "<":
            prof += 1
        elif x == ">" and prof:
            prof -= 1
        elif prof == 0 and x in ("(", "=", "{", "[", ";", ","):
            if k == 0:
                return None
            avant = t[k - 1]
            if avant == ">":
                # f<...>(: a specialisation, or a variable template
                return None
            if not IDENT.fullmatch(avant) or avant in MOTS_CLES:
                return None
            if k >= 2 and t[k - 2] in ("::", "operator", "~"):
                return None
            return avant, "fonction" if x == "(" else "variable"
    if prof == 0 and t and IDENT.fullmatch(t[-1]) and t[-1] not in MOTS_CLES:
        return t[-1], "variable"
    return None


def analyse_source(chemin, tous=False):
    """{name: kind} of the file's own names, the file-scope using-directives,
    the macros left defined ({name: text}), and the identifiers it uses
    outside member access. With tous, every name declared at namespace
    scope (for a header)."""
    with open(chemin, encoding="utf-8", errors="replace") as f:
        code, directives = sans_commentaires(f.read())
    macros = {}
    for d in directives:
        m = re.match(r"#\s*define\s+([A-Za-z_]\w*)(.*)", d)
        if m:
            macros[m.group(1)] = m.group(2).strip()
        m = re.match(r"#\s*undef\s+([A-Za-z_]\w*)", d)
        if m:
            macros.pop(m.group(1), None)
    t = jetons(code)
    propres = {}
    directives_using = []
    utilises = set()
    non_qualifies = set()
    # Names the file declares as its own "auto" variables, and those it calls.
    variables = {t[k + 1] for k in range(len(t) - 1) if t[k] == "auto" and IDENT.fullmatch(t[k + 1])}
    variables |= {t[k + 2] for k in range(len(t) - 2) if t[k] == "auto" and t[k + 1] in ("&", "*")
                  and IDENT.fullmatch(t[k + 2])}
    appels = {t[k] for k in range(len(t) - 1) if t[k + 1] in ("(", "<") or t[k - 1] == "&"}
    appels_nus = {t[k] for k in range(1, len(t) - 1)
                  if t[k + 1] in ("(", "<") and t[k - 1] not in ("::", ".", "->")}
    for k, x in enumerate(t):
        if IDENT.fullmatch(x) and x not in MOTS_CLES and (k == 0 or t[k - 1] not in (".", "->")):
            utilises.add(x)
            if k == 0 or t[k - 1] != "::":
                non_qualifies.add(x)
    # Walk the scopes: namespace, anonymous namespace, other (class, body).
    pile = []
    noms_pile = []
    instr = []
    ouverts = {""}
    chemins_decl = {}
    ANONYMES_COURANTS.clear()
    k = 0
    while k < len(t):
        x = t[k]
        portee_ns = all(p != "autre" for p in pile)
        if x == "{":
            if portee_ns and instr and (instr[0] == "namespace" or instr[:2] == ["inline", "namespace"]):
                pile.append("anonyme" if instr[-1] == "namespace" else "ns")
                noms_pile.append("".join(instr[instr.index("namespace") + 1:]))
                ouverts.add("::".join(n for n in noms_pile if n))
            elif portee_ns and instr == ["extern"]:
                pile.append("ns")
                noms_pile.append("")
            else:
                if portee_ns:
                    noter(instr, pile, noms_pile, propres, tous, chemins_decl)
                pile.append("autre")
                noms_pile.append("")
            instr = []
        elif x == "}":
            if pile:
                pile.pop()
                noms_pile.pop()
            # A function body or a class ends the declaration, "= {...}" not.
            if all(p != "autre" for p in pile) and (not instr or "=" not in instr):
                instr = []
            elif all(p != "autre" for p in pile):
                instr.append("{}")
        elif x == ";":
            if portee_ns and instr:
                if instr[:2] == ["using", "namespace"]:
                    # Literal suffixes without "_" are the library's alone.
                    if not re.fullmatch(r"std::(\w+_)?literals(::\w+_literals)?", "".join(instr[2:])):
                        directives_using.append(" ".join(instr))
                else:
                    noter(instr, pile, noms_pile, propres, tous, chemins_decl)
            if portee_ns:
                instr = []
        elif portee_ns:
            instr.append(x)
        k += 1
    ANONYMES[chemin] = set(ANONYMES_COURANTS)
    OUVERTS[chemin] = ouverts
    DECLARES_DANS[chemin] = chemins_decl
    return propres, directives_using, macros, (utilises, non_qualifies, variables, appels, appels_nus)


ANONYMES = {}
ANONYMES_COURANTS = set()
OUVERTS = {}  # the namespaces a file opens
DECLARES_DANS = {}  # {name: namespaces it is declared in}, for a header


def noter(instr, pile, noms_pile, propres, tous, chemins_decl):
    avant = set(propres)
    enregistrer(instr, pile, propres, tous)
    for n in set(propres) - avant:
        chemins_decl.setdefault(n, set()).add("::".join(x for x in noms_pile if x))


def anonymes_de(chemin):
    return ANONYMES.get(chemin, set())


def enregistrer(instr, pile, propres, tous=False):
    d = nom_declare(instr)
    if not d:
        return
    nom, genre = d
    local = ("anonyme" in pile or "static" in instr[:3]
             or genre == "type" or genre.startswith(("using ", "alias "))
             or (genre == "variable" and ("const" in instr or "constexpr" in instr)
                 and "inline" not in instr and "extern" not in instr))
    if local or tous:
        propres[nom] = genre
        if "anonyme" in pile:
            ANONYMES_COURANTS.add(nom)


# ------------------------------------------------------------------ objects

@functools.lru_cache(maxsize=None)
def composants(nom):
    """The parts of a demangled name's qualifier and its last part, without
    the parameters, or None for a name that is not at namespace scope."""
    nom = re.sub(r" \[clone [^\]]*\]", "", nom)
    nom = nom.replace("[abi:cxx11]", "")
    if nom.endswith(")") or re.search(r"\) (const|volatile|&|&&|noexcept)+$", nom):
        fin = nom.rfind(")")
        prof = 0
        for i in range(fin, -1, -1):
            if nom[i] == ")":
                prof += 1
            elif nom[i] == "(":
                prof -= 1
                if prof == 0:
                    nom = nom[:i]
                    break
    parts = []
    prof = 0
    courant = ""
    i = 0
    while i < len(nom):
        c = nom[i]
        if c in "<(":
            prof += 1
        elif c in ">)":
            prof -= 1
        if prof == 0 and nom.startswith("::", i):
            parts.append(courant)
            courant = ""
            i += 2
            continue
        courant += c
        i += 1
    parts.append(courant)
    return tuple(parts)


def symboles(objet):
    p = subprocess.run(["nm", "-C", objet], capture_output=True, text=True, check=True)
    sortie = []
    for ligne in p.stdout.splitlines():
        m = re.match(r"^(?:[0-9a-f]+)?\s+(\S)\s+(.*)$", ligne)
        if m:
            sortie.append((m.group(1), m.group(2)))
    return sortie


def noms_objet(syms, espaces):
    """(own names, functions defined or called at namespace scope) of an object."""
    propres = set()
    fonctions = set()
    for genre, nom in syms:
        for m in re.finditer(r"\(anonymous namespace\)::([A-Za-z_]\w*)", nom):
            propres.add(m.group(1))
        if nom.startswith(("guard variable", "typeinfo", "vtable", "VTT", "construction vtable",
                           "_GLOBAL__", "__static_initialization", "__tcf", "non-virtual thunk",
                           "virtual thunk", "transaction clone")):
            continue
        parts = composants(nom)
        dernier = re.sub(r"<.*", "", parts[-1]).strip()
        if not IDENT.fullmatch(dernier):
            continue
        qual = parts[:-1]
        if not all(q in espaces for q in qual):
            continue
        fonctions.add(dernier)
        # A local symbol of the standard library (a variable template's
        # instance) belongs to no file.
        if genre in "tdbr" and "(anonymous namespace)" not in nom and (not qual or qual[0] != "std"):
            propres.add(dernier)
    return propres, fonctions


# ------------------------------------------------------------------- batches

def lots(dossier, cibles):
    with open(os.path.join(dossier, "compile_commands.json")) as f:
        commandes = {os.path.normpath(u["file"]): u for u in json.load(f)}
    resultat = []
    for cible in cibles:
        motif = os.path.join(dossier, "**", "CMakeFiles", cible + ".dir", "Unity", "unity_*.cxx")
        for unite in sorted(glob.glob(motif, recursive=True)):
            u = commandes.get(os.path.normpath(unite))
            if not u:
                continue  # left from an earlier configuration
            with open(unite) as f:
                fichiers = re.findall(r'#include "([^"]+)"', f.read())
            resultat.append((cible, unite, fichiers, u))
    return resultat


def commande_seule(u, source, objet, pch):
    args = shlex.split(u["command"])
    garder = []
    i = 0
    while i < len(args):
        a = args[i]
        if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            i += 2
            continue
        if re.match(r"-O|-g|-M", a) or os.path.normpath(a) == os.path.normpath(u["file"]):
            i += 1
            continue
        garder.append(a)
        i += 1
    # The other file's calls are read from its source: a template's own
    # calls could only reach a file's unnamed namespace by argument-dependent
    # lookup, which never looks there, so instantiations need not be emitted.
    base = garder + ["-O0", "-g0", "-w", "-fno-implicit-templates", "-fno-implicit-inline-templates"]
    if pch:
        base += ["-include", pch]
    return base + ["-MD", "-MF", objet + ".d", "-c", source, "-o", objet]


def pch_de(u, cache):
    """A -O0 copy of the unit's precompiled header (the build's is -O2 and
    would be refused), made once per set of flags."""
    args = shlex.split(u["command"])
    if "-include" not in args:
        return None
    entete = args[args.index("-include") + 1]
    if not entete.endswith("cmake_pch.hxx"):
        return None
    cmd = commande_seule(u, "x", "x", None)[:-7]
    # Named without the clone's paths, so that the commands naming it, and the
    # entries the clones share, are the same in every clone.
    dossier = os.path.dirname(cache)
    cle = hashlib.sha256(neutre(open(entete).read() + "\0".join(cmd), dossier).encode()).hexdigest()[:16]
    ici = os.path.join(cache, "pch", cle)
    copie = os.path.join(ici, "cmake_pch.hxx")
    if not os.path.exists(copie + ".gch"):
        os.makedirs(ici, exist_ok=True)
        with open(entete) as f, open(copie, "w") as g:
            g.write(f.read().replace("#pragma GCC system_header\n", ""))
        subprocess.run(cmd + ["-x", "c++-header", copie, "-o", copie + ".gch.tmp"],
                       cwd=u["directory"], check=True)
        os.replace(copie + ".gch.tmp", copie + ".gch")
    return copie


def etat_deps(fichier_d, ici):
    with open(fichier_d) as f:
        texte = f.read().replace("\\\n", " ")
    deps = texte.split(":", 1)[1].split()
    return etat_de(os.path.normpath(os.path.join(ici, d)) for d in deps)


RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PARTAGE = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
                       "kavelo", "verifier_lots")
_empreintes = {}


def empreinte(chemin):
    if chemin not in _empreintes:
        try:
            with open(chemin, "rb") as f:
                _empreintes[chemin] = hashlib.sha256(f.read()).hexdigest()
        except OSError:
            _empreintes[chemin] = None
    return _empreintes[chemin]


def neutre(texte, dossier):
    """A path or command with the build folder and the clone's root left out,
    so that another clone of the same sources finds the same entry."""
    return texte.replace(dossier, "<build>").replace(RACINE, "<src>")


def cle_partagee(cmd, source, dossier):
    return hashlib.sha256((neutre("\0".join(cmd), dossier) + "\0" + str(empreinte(source))).encode()).hexdigest()


def lire_partage(cle, dossier):
    """The symbols and headers of an object made from the same sources by any
    clone on this machine, or None."""
    chemin = os.path.join(PARTAGE, cle[:2], cle + ".json")
    try:
        with open(chemin) as f:
            entree = json.load(f)
    except (OSError, ValueError):
        return None
    deps = {}
    for d, h in entree["deps"].items():
        local = d.replace("<build>", dossier).replace("<src>", RACINE)
        if empreinte(local) != h:
            return None
        deps[local] = None
    os.utime(chemin)
    return entree["symboles"], list(deps)


def ecrire_partage(cle, dossier, deps, syms):
    chemin = os.path.join(PARTAGE, cle[:2], cle + ".json")
    try:
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin + ".tmp", "w") as f:
            json.dump({"deps": {neutre(d, dossier): empreinte(d) for d in deps}, "symboles": syms}, f)
        os.replace(chemin + ".tmp", chemin)
    except OSError:
        pass  # a cache only


def elaguer_partage(jours=30):
    limite = time.time() - jours * 86400
    for chemin in glob.glob(os.path.join(PARTAGE, "*", "*.json")):
        try:
            if os.stat(chemin).st_mtime < limite:
                os.remove(chemin)
        except OSError:
            pass


def etat_de(deps):
    etat = {}
    for d in deps:
        try:
            s = os.stat(d)
            etat[d] = [s.st_mtime_ns, s.st_size]
        except OSError:
            etat[d] = None
    return etat


def a_jour(entree, cle):
    if not entree or entree.get("cle") != cle:
        return False
    for d, e in entree["deps"].items():
        try:
            s = os.stat(d)
        except OSError:
            return False
        if e != [s.st_mtime_ns, s.st_size]:
            return False
    return True


def main():
    args = sys.argv[1:]
    travaux = os.cpu_count() or 2
    bavard = False
    if "-j" in args:
        i = args.index("-j")
        travaux = int(args[i + 1])
        del args[i:i + 2]
    if "-v" in args:
        bavard = True
        args.remove("-v")
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    dossier = os.path.abspath(args[0])
    tous = lots(dossier, args[1:])
    if not tous:
        print("no batch to check (batching off)")
        return 0
    cache = os.path.join(dossier, "verifier_lots")
    os.makedirs(os.path.join(cache, "objets"), exist_ok=True)
    chemin_index = os.path.join(cache, "index.json")
    try:
        with open(chemin_index) as f:
            index = json.load(f)
    except (OSError, ValueError):
        index = {}

    pchs = {}
    for _, _, _, u in tous:
        pchs.setdefault(u["command"], None)
    for commande in list(pchs):
        u = next(x for _, _, _, x in tous if x["command"] == commande)
        pchs[commande] = pch_de(u, cache)
    # Headers made for other flags are 100 MB each: only the current ones stay.
    gardes = {os.path.dirname(p) for p in pchs.values() if p}
    for ancien in glob.glob(os.path.join(cache, "pch", "*")):
        if ancien not in gardes:
            shutil.rmtree(ancien, ignore_errors=True)

    travail = [(f, u) for _, _, fichiers, u in tous for f in fichiers]

    def examiner(fu):
        source, u = fu
        pch = pchs[u["command"]]
        nom = hashlib.sha256(neutre(source, dossier).encode()).hexdigest()[:20]
        objet = os.path.join(cache, "objets", nom + ".o")
        cmd = commande_seule(u, source, objet, pch)
        cle = hashlib.sha256("\0".join(cmd).encode()).hexdigest()
        entree = index.get(source)
        partagee = cle_partagee(cmd, source, dossier)
        if a_jour(entree, cle):
            if not os.path.exists(os.path.join(PARTAGE, partagee[:2], partagee + ".json")):
                ecrire_partage(partagee, dossier, list(entree["deps"]), entree["symboles"])
            return source, entree, None
        trouve = lire_partage(partagee, dossier)
        if trouve:
            syms, deps = trouve
            return source, {"cle": cle, "deps": etat_de(deps), "symboles": syms}, None
        p = subprocess.run(cmd, cwd=u["directory"], capture_output=True, text=True)
        if p.returncode != 0:
            return source, None, p.stderr[-3000:]
        entree = {"cle": cle, "deps": etat_deps(objet + ".d", u["directory"]), "symboles": symboles(objet)}
        os.remove(objet)
        os.remove(objet + ".d")
        ecrire_partage(partagee, dossier, list(entree["deps"]), entree["symboles"])
        return source, entree, None

    with ThreadPoolExecutor(travaux) as ex:
        resultats = list(ex.map(examiner, travail))
    elaguer_partage()
    echecs = [(s, e) for s, entree, e in resultats if entree is None]
    for s, entree, _ in resultats:
        if entree:
            index[s] = entree
    with open(chemin_index + ".tmp", "w") as f:
        json.dump(index, f)
    os.replace(chemin_index + ".tmp", chemin_index)
    if echecs:
        for s, e in echecs:
            print(f"{s}: does not compile alone:\n{e}", file=sys.stderr)
        return 1

    # Every namespace the sources open, for telling a free function from a member.
    sources = {s for s, _ in travail}
    analyses = {s: analyse_source(s) for s in sources}
    espaces = {"std", "(anonymous namespace)", "__gnu_cxx", "__cxx11", "chrono", "filesystem",
               "ranges", "views", "literals", "nlohmann", "detail"}
    for s in sources:
        with open(s, encoding="utf-8", errors="replace") as f:
            for m in re.finditer(r"namespace\s+([\w:]+)", f.read()):
                espaces.update(m.group(1).split("::"))
    for h in glob.glob(os.path.join(os.path.dirname(os.path.dirname(__file__)), "**", "*.hpp"), recursive=True):
        if "/build" in h or "/node_modules/" in h:
            continue
        with open(h, encoding="utf-8", errors="replace") as f:
            for m in re.finditer(r"namespace\s+([\w:]+)", f.read()):
                espaces.update(m.group(1).split("::"))

    noms = {}
    for s in sources:
        propres_src, using_ns, macros, utilises = analyses[s]
        propres_obj, fonctions = noms_objet(index[s]["symboles"], espaces)
        # A name local to the object but absent from the file comes from a
        # header every file includes alike (std::__ioinit).
        propres = dict(propres_src)
        entete = os.path.splitext(s)[0] + ".hpp"
        if os.path.exists(entete):
            with open(entete, encoding="utf-8", errors="replace") as f:
                declares = set(IDENT.findall(sans_commentaires(f.read())[0]))
            anonymes = anonymes_de(s)
            propres = {n: g for n, g in propres.items() if n in anonymes or n not in declares}
        for n in propres_obj:
            if n in utilises[0] and n not in propres:
                propres[n] = "symbole local"
        noms[s] = (propres, using_ns, macros, utilises, fonctions, propres_src)

    collisions = 0
    for cible, unite, fichiers, _ in tous:
        if bavard:
            print(f"{cible} {os.path.basename(unite)}: {len(fichiers)} files")
        for i, a in enumerate(fichiers):
            propres_a, using_a, macros_a, _, _, _ = noms[a]
            for b in fichiers:
                if b == a:
                    continue
                _, _, macros_b, utilises_b, fonctions_b, declares_b = noms[b]
                for n, genre in sorted(propres_a.items()):
                    if genre.startswith(("using ", "alias ")) and declares_b.get(n) == genre:
                        continue  # the same declaration again names the same thing
                    if (genre == "fonction" or genre.startswith("using ")) and n in utilises_b[2] \
                            and n not in utilises_b[3] and n not in fonctions_b:
                        continue  # only the other file's own variable of that name
                    if genre.startswith("using "):
                        # A qualified use does not see a using-declaration.
                        if n not in utilises_b[1]:
                            continue
                    elif n not in utilises_b[0] and n not in fonctions_b:
                        continue
                    if n in ("to_json", "from_json") and n not in utilises_b[0]:
                        # Reached by the JSON library through argument-dependent
                        # lookup, which never looks into another file's unnamed namespace.
                        continue
                    collisions += 1
                    print(f"{cible}: {rel(a)}: {genre} '{n}' is also named in {rel(b)}")
            apres = fichiers[i + 1:]
            for d in using_a:
                if apres:
                    collisions += 1
                    print(f"{cible}: {rel(a)}: '{d}' at file scope reaches {rel(apres[0])} and after")
            for m, texte in macros_a.items():
                for b in apres:
                    if m in noms[b][3][0] and noms[b][2].get(m) != texte:
                        collisions += 1
                        print(f"{cible}: {rel(a)}: macro '{m}' left defined is named in {rel(b)}")
    collisions += entetes_voisins(tous, index, noms)
    if collisions:
        print(f"{collisions} collision(s): rename the file-local name, or keep the file out "
              "of batching (SKIP_UNITY_BUILD_INCLUSION)", file=sys.stderr)
        return 1
    print(f"{len(tous)} batches, {len(sources)} files: no collision")
    return 0


def entetes_voisins(tous, index, noms):
    """Names that a project header, included by an earlier file of the batch
    but not by this one, declares and this file names: in the batch they may
    hide an outer name or join an overload set this file calls."""
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    decls = {}

    def du_projet(chemin):
        chemin = os.path.normpath(chemin)
        return (chemin.startswith(racine + os.sep) and chemin.endswith((".hpp", ".h"))
                and "/third_party/" not in chemin and "/build" not in chemin[len(racine):])

    def declares(h):
        if h not in decls:
            try:
                decls[h] = analyse_source(h, tous=True)[0]
            except OSError:
                decls[h] = {}
        return decls[h]

    collisions = 0
    for cible, _, fichiers, _ in tous:
        vus = {}
        for f in fichiers:
            siens = {os.path.normpath(d) for d in index[f]["deps"] if du_projet(d)}
            _, _, _, utilises, fonctions, _ = noms[f]
            a_soi = {}
            for h in siens:
                for n, g in declares(h).items():
                    a_soi.setdefault(n, g)
            for h, par in sorted(vus.items()):
                if h in siens:
                    continue
                for n, genre in sorted(declares(h).items()):
                    if (rel(h), n) in ADMIS or n in ("to_json", "from_json"):
                        continue  # the JSON hooks: one overload per type, by reference
                    # A name declared in a namespace that holds none of this
                    # file's code is not found by its unqualified lookup.
                    if not any(o == x or o.startswith(x + "::") or x == ""
                               for x in DECLARES_DANS[h].get(n, {""}) for o in OUVERTS[f]):
                        continue
                    # A qualified name is looked up where it says; a header's
                    # function matters to an unqualified call, its type or
                    # constant to an unqualified use.
                    if genre == "fonction" and n not in utilises[4]:
                        continue
                    if genre != "fonction" and (n not in utilises[1] or a_soi.get(n) == genre):
                        continue
                    collisions += 1
                    print(f"{cible}: {rel(h)} (included by {rel(par)}) declares {genre} '{n}', "
                          f"also named in {rel(f)}")
            for h in siens:
                vus.setdefault(h, f)
    return collisions


def rel(chemin):
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    return os.path.relpath(chemin, racine)


if __name__ == "__main__":
    sys.exit(main())
