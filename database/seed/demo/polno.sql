-- The policy number ranges of the demo products (branch blank: the office's own), each under a
-- prefix of its own, and the next number each gives.
INSERT INTO tpolrnge (ref_group_cd, product_cd, branch_cd, range_prefix, lower_limit, upper_limit, next_no)
VALUES ('CHN001', 'PRP01', '', 'PA', 1, 99999999, 1001),
       ('CHN001', 'LIA01', '', 'LB', 1, 99999999, 2001);
