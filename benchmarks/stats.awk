# Reads "name value" lines and prints, per name in first-seen order,
# "name median min max count".
{
    if (!($1 in count)) order[++names] = $1
    values[$1, ++count[$1]] = $2
}
END {
    for (i = 1; i <= names; i++) {
        name = order[i]; n = count[name]
        for (a = 1; a <= n; a++) sorted[a] = values[name, a] + 0
        for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++)
            if (sorted[b] < sorted[a]) { t = sorted[a]; sorted[a] = sorted[b]; sorted[b] = t }
        median = n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
        printf "%s %.3f %.3f %.3f %d\n", name, median, sorted[1], sorted[n], n
    }
}
