-- The policy number ranges of the demo products (branch blank: the office's own), each under a
-- prefix of its own, and the last number each gave.
INSERT INTO tpolrnge (ref_group_cd, branch_cd, product_cd, issue_company_cd, seq_no, range_prefix, start_policy_no,
                      end_policy_no, auto_gen_fg, current_policy_no)
VALUES ('CHN001', '', 'PRP01', '', 1, 'PA', 1, 99999999, 'Y', 1000),
       ('CHN001', '', 'LIA01', '', 1, 'LB', 1, 99999999, 'Y', 2000);
